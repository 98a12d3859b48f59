#include "game/art/art_register.h"

#include <algorithm>

#if __has_include("engine/render/sprite_library.h")
#include "engine/render/sprite_library.h"
#define TA_HAS_SPRITE_LIBRARY 1
#endif

namespace ArtRegister {
void Add(std::vector<ArtSprite> sprites) {
#ifdef TA_HAS_SPRITE_LIBRARY
    for (ArtSprite& s : sprites) SpriteLibrary::Register(std::move(s.name), std::move(s.image), s.pivot);
#else
    (void)sprites;
#endif
}

void AddOnce(std::vector<ArtSprite> (*draw)()) {
    static std::vector<std::vector<ArtSprite> (*)()> added;
    if (std::find(added.begin(), added.end(), draw) != added.end()) return;
    added.push_back(draw);
    Add(draw());
}
}  // namespace ArtRegister
