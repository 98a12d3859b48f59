/*
 * Draws pictures by layering shapes through a Painter onto a new PixelImage, glow first and
 * details last, so the order of the calls decides what ends up on top. The shots use fixed pixel
 * coordinates, so an image's size and its shapes have to change together.
 */
#include "game/art/art_kit.h"

#include "engine/render/raster/paint.h"

namespace ArtKit {
PixelImage Blank(int width, int height) {
    return PixelImage(width, height);
}

void Neon(Painter& painter, const Shape& shape, Color fill, Color edge, float edgeWidth, float glowWidth) {
    if (glowWidth > 0) painter.Glow(shape, glowWidth, edge.WithAlpha(0.6f));
    painter.Fill(shape, Paint(fill));
    if (edgeWidth > 0) painter.Stroke(shape, edgeWidth, Paint(edge));
}

PixelImage MissileShot(Color glow, Color tail, Color head, Color fins) {
    PixelImage missile(24, 56);
    Painter p(missile);
    Shape body = Shape::Line({12, 10}, {12, 46}, 10);
    p.Glow(body, 3, glow);
    p.Fill(body, Paint::Linear({12, 8}, tail, {12, 48}, head));
    // Drawn after the body because the two overlap: the fins reach up to y 20, while the body's
    // line starts at y 10.
    p.Fill(Shape::Polygon({{4, 8}, {20, 8}, {12, 20}}), fins);
    return missile;
}

PixelImage EMPShot(Color glow, Color ring, Color core) {
    PixelImage emp(48, 48);
    Painter p(emp);
    p.Glow(Shape::Ring({24, 24}, 14, 18), 5, glow);
    p.Fill(Shape::Ring({24, 24}, 14, 18), ring);
    p.Fill(Shape::Circle({24, 24}, 6), core);
    return emp;
}

PixelImage Silhouette(const PixelImage& source) {
    PixelImage white(source.Width(), source.Height());
    // Copying alpha for each pixel keeps soft edges and glow in the silhouette; only the colour is
    // lost.
    for (int y = 0; y < source.Height(); ++y)
        for (int x = 0; x < source.Width(); ++x)
            white.SetPixel(x, y, {255, 255, 255, source.GetPixel(x, y).a});
    return white;
}
}  // namespace ArtKit
