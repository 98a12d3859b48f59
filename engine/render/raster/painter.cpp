/*
 * Rasterises shapes by measuring each pixel centre's signed distance to the edge, negative inside.
 * SetTransform fixes the mapping from shape space to painter space, where y runs up from the
 * image's bottom while rows run down from its top. Fill and Glow visit the pixels SpanOf returns,
 * turn distance into coverage and write through Put.
 */
#include "engine/render/raster/painter.h"

#include <limits>

namespace {
// Half a pixel's diagonal: beyond it the whole pixel lies on one side of the edge.
constexpr float kEdgeBand = 0.71f;
constexpr int kCells = 4;
}  // namespace

// One unusable value resets all three to the identity. The scale must be positive because ToShape
// divides by it.
void Painter::SetTransform(Vector2 origin_, float scale_, float rotation) {
    bool usable = std::isfinite(origin_.x) && std::isfinite(origin_.y) && std::isfinite(scale_) &&
                  scale_ > 0 && std::isfinite(rotation);
    origin = usable ? origin_ : Vector2();
    scale = usable ? scale_ : 1;
    axis = usable ? Mathf::Rotate({1, 0}, rotation) : Vector2(1, 0);
}

// Undoes ToPainter: with origin (10, 20), scale 2 and axis (0, 1), a quarter turn, shape point (3,
// 0) maps to (10, 26), and this brings it back.
Vector2 Painter::ToShape(Vector2 p) const {
    Vector2 d = (p - origin) / scale;
    return {d.x * axis.x + d.y * axis.y, d.y * axis.x - d.x * axis.y};
}

Vector2 Painter::ToPainter(Vector2 p) const {
    return origin + Vector2(p.x * axis.x - p.y * axis.y, p.x * axis.y + p.y * axis.x) * scale;
}

Painter::PixelSpan Painter::SpanOf(const Shape& shape, float margin) const {
    PixelSpan span;
    if (shape.IsEmpty()) return span;
    Vector2 lo = shape.BoundsMin(), hi = shape.BoundsMax();
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (Vector2 corner : {lo, hi, Vector2(lo.x, hi.y), Vector2(hi.x, lo.y)}) {
        Vector2 p = ToPainter(corner);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    margin += 1;  // the anti-aliased fringe
    auto clampTo = [](float v, int limit) {
        return static_cast<int>(Mathf::Clamp(v, 0.0f, static_cast<float>(limit)));
    };
    int h = image.Height();
    span.column0 = clampTo(std::floor(minX - margin), image.Width());
    span.column1 = clampTo(std::ceil(maxX + margin), image.Width());
    // The largest y gives the first row: at height 100, a shape from y 10 to 30 with a total
    // margin of 1 spans rows 69 up to, but not including, 91.
    span.row0 = clampTo(std::floor(h - (maxY + margin)), h);
    span.row1 = clampTo(std::ceil(h - (minY - margin)), h);
    return span;
}

// Multiplying by the scale is enough because the transform only moves, turns and scales evenly, so
// lengths in all directions grow alike.
float Painter::PixelDistance(const Shape& shape, Vector2 painterPoint) const {
    return shape.Distance(ToShape(painterPoint)) * scale;
}

float Painter::EdgeCoverage(const Shape& shape, Vector2 pixelCenter) const {
    float sum = 0;
    for (int i = 0; i < kCells; ++i) {
        for (int j = 0; j < kCells; ++j) {
            Vector2 cell(pixelCenter.x + (i + 0.5f) / kCells - 0.5f,
                         pixelCenter.y + (j + 0.5f) / kCells - 0.5f);
            // Times kCells turns pixels into cell widths, so a cell fades from 1 at 0.125 pixels
            // inside the edge to 0 at 0.125 outside. An upright edge through the pixel's centre
            // fills 8 of 16 cells, giving 0.5.
            sum += Mathf::Clamp01(0.5f - PixelDistance(shape, cell) * kCells);
        }
    }
    return sum / (kCells * kCells);
}

void Painter::Put(int column, int row, Color color, float coverage) {
    // Erasing uses just the colour's alpha, as its strength; the hue has no effect.
    if (blendMode == BlendMode::kErase) {
        image.ErasePixel(column, row, Mathf::Clamp01(color.a) * coverage);
    } else {
        image.BlendPixel(column, row, color, coverage);
    }
}

void Painter::Fill(const Shape& shape, const Paint& paint) {
    PixelSpan span = SpanOf(shape, 0);
    int h = image.Height();
    for (int row = span.row0; row < span.row1; ++row) {
        for (int column = span.column0; column < span.column1; ++column) {
            Vector2 center(column + 0.5f, h - row - 0.5f);
            float d = PixelDistance(shape, center);
            if (d >= kEdgeBand) continue;
            float coverage = d <= -kEdgeBand ? 1.0f : EdgeCoverage(shape, center);
            if (coverage <= 0) continue;
            // Gradients are looked up in shape space, so they move, turn and scale with the shape.
            Put(column, row, paint.IsSolid() ? paint.At({}) : paint.At(ToShape(center)), coverage);
        }
    }
}

void Painter::Stroke(const Shape& shape, float width, const Paint& paint, StrokeAlign align) {
    Fill(shape.Outline(width, align), paint);
}

void Painter::Glow(const Shape& shape, float width, Color color) {
    float reach = width * scale;  // painter units
    if (!(reach > 0)) return;
    PixelSpan span = SpanOf(shape, reach);
    int h = image.Height();
    for (int row = span.row0; row < span.row1; ++row) {
        for (int column = span.column0; column < span.column1; ++column) {
            Vector2 center(column + 0.5f, h - row - 0.5f);
            float d = PixelDistance(shape, center);
            if (!(d > -kEdgeBand) || d >= reach) continue;
            // Edge pixels whose centre lies inside count as distance 0, which keeps the fade at 1
            // or less. Halfway out it is 0.5, squared to 0.25 below.
            float fade = 1 - std::max(d, 0.0f) / reach;
            // Only outside the shape; the inner edge is anti-aliased like any other.
            float outside = d >= kEdgeBand ? 1.0f : 1 - EdgeCoverage(shape, center);
            Put(column, row, color, fade * fade * outside);
        }
    }
}

// Takes a point in shape space, under the current transform. A point off the image, or a NaN
// coordinate, gives Color::Clear().
Color Painter::ColorAt(Vector2 point) const {
    Vector2 p = ToPainter(point);
    float x = p.x, yFromTop = image.Height() - p.y;
    // Checked as floats first: converting an out-of-range float to int is undefined.
    if (!(x >= 0 && x < image.Width() && yFromTop >= 0 && yFromTop < image.Height())) return Color::Clear();
    return image.GetPixel(static_cast<int>(x), static_cast<int>(yFromTop)).ToColor();
}
