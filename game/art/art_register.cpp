/*
 * Moves sprites into SpriteLibrary and remembers draw functions by address, so AddOnce() runs each
 * one once.
 */
#include "game/art/art_register.h"

#include <algorithm>

#include "engine/render/sprite_library.h"

namespace ArtRegister {
void Add(std::vector<ArtSprite> sprites) {
    for (ArtSprite& s : sprites) SpriteLibrary::Register(std::move(s.name), std::move(s.image), s.pivot);
}

void AddOnce(std::vector<ArtSprite> (*draw)()) {
    static std::vector<std::vector<ArtSprite> (*)()> added;
    if (std::find(added.begin(), added.end(), draw) != added.end()) return;
    // Recorded before drawing, so a nested call with the same function returns at once.
    added.push_back(draw);
    Add(draw());
}
}  // namespace ArtRegister
