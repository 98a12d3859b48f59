#pragma once
// Shared drawing helpers for the game's procedural sprites: the palette and the neon look (a soft
// glow, a flat fill, a bright edge). Both sides' art is drawn with these.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/raster/painter.h"
#include "engine/render/raster/pixel_image.h"
#include "engine/render/raster/shape.h"
#include "game/ui/palette.h"

namespace ArtKit {
// The palette's colours, by their names here too (ArtKit::kPlayerCyan).
using namespace Palette;

/// A transparent square image of `size` pixels; the painter's units are pixels, origin bottom-left.
PixelImage Blank(int width, int height);
/// Glow, fill, then a bright edge: the flat neon style.
void Neon(Painter& painter, const Shape& shape, Color fill, Color edge, float edgeWidth, float glowWidth);

/// A missile shot, 24 x 56 px, pointing up: a glowing body shaded from `tail` at its low end to `head`,
/// with tail fins in `fins`.
PixelImage MissileShot(Color glow, Color tail, Color head, Color fins);
/// An EMP shot, 48 px square: a glowing ring around a bright core.
PixelImage EMPShot(Color glow, Color ring, Color core);

/// The same picture in plain white, its alpha kept: drawn over a sprite for a one-frame hit flash.
PixelImage Silhouette(const PixelImage& source);

/// A named picture waiting for the sprite library.
struct NamedImage {
    std::string name;
    PixelImage image;
    float slice = 0;  ///< nine-slice margin on every side, in pixels; 0: stretched whole
};
}  // namespace ArtKit
