#pragma once
// Hands drawn sprites to the sprite library once it is part of the build.
#include <vector>

#include "game/art/enemy_art.h"

namespace ArtRegister {
void Add(std::vector<ArtSprite> sprites);
}
