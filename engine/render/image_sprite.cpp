// Image's sprite lookup lives with the sprite library it reads.
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"

void Image::SetSprite(std::string_view name) {
    sprite = SpriteLibrary::Find(name);
    sliceBorder = SpriteLibrary::SliceBorder(sprite);
}
