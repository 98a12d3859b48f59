#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/render_list.h"
#include "engine/render/sprite_library.h"

namespace {
// Point queries pick the collider drawn on top: an object's draw order is its highest sprite order.
int DrawOrderOf(const GameObject& object) {
    bool any = false;
    int best = 0;
    for (const auto& c : object.components())
        if (const auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) {
            best = any ? std::max(best, s->sortingOrder) : s->sortingOrder;
            any = true;
        }
    return best;
}
// A box collider that follows a sprite takes its drawn size and pivot from here.
DrawnBox DrawnBoxOf(const SpriteRenderer& sprite) {
    Vector2 pivot = sprite.pivot;
    if (sprite.useSpritePivot)
        pivot = sprite.sprite >= 0 ? SpriteLibrary::Atlas().Info(sprite.sprite).pivot : Vector2{0.5f, 0.5f};
    return {sprite.size, pivot};
}
bool gLookupsInstalled = false;
}  // namespace

void SpriteRenderer::SetSprite(std::string_view name) {
    sprite = SpriteLibrary::Find(name);
}

void SpriteRenderer::OnEnable() {
    if (!gLookupsInstalled) {
        Physics::SetDrawOrderLookup(&DrawOrderOf);
        Physics::SetDrawnBoxLookup(&DrawnBoxOf);
        gLookupsInstalled = true;
    }
    if (serial_ == 0) serial_ = RenderList::NextSerial();
    RenderList::Add(this);
}

void SpriteRenderer::OnDisable() {
    RenderList::Remove(this);
}
