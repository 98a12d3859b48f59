#pragma once
// Hands drawn sprites to the sprite library once it is part of the build.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/raster/pixel_image.h"

struct ArtSprite {
    std::string name;
    PixelImage image;
    Vector2 pivot{0.5f, 0.5f};
};

namespace ArtRegister {
void Add(std::vector<ArtSprite> sprites);
/// Draws and adds `draw()`'s sprites the first time it is passed; later calls with it do nothing.
void AddOnce(std::vector<ArtSprite> (*draw)());
}  // namespace ArtRegister
