#include "engine/render/sprite_renderer.h"

#include "engine/render/render_list.h"
#include "engine/render/sprite_library.h"

void SpriteRenderer::SetSprite(std::string_view name) {
    sprite = SpriteLibrary::Find(name);
}

void SpriteRenderer::OnEnable() {
    if (serial_ == 0) serial_ = RenderList::NextSerial();
    RenderList::Add(this);
}

void SpriteRenderer::OnDisable() {
    RenderList::Remove(this);
}
