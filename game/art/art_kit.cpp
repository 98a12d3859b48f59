#include "game/art/art_kit.h"

#include "engine/render/raster/paint.h"

namespace ArtKit {
PixelImage Blank(int width, int height) { return PixelImage(width, height); }

void Neon(Painter& painter, const Shape& shape, Color fill, Color edge, float edgeWidth, float glowWidth) {
    if (glowWidth > 0) painter.Glow(shape, glowWidth, edge.WithAlpha(0.6f));
    painter.Fill(shape, Paint(fill));
    if (edgeWidth > 0) painter.Stroke(shape, edgeWidth, Paint(edge));
}
}  // namespace ArtKit
