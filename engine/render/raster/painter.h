#pragma once
// Draws shapes into a PixelImage with anti-aliased edges.
//
// Painter space: units are pixels, the origin is the image's bottom-left corner, y points up, so
// pixel (column c, row r from the top) covers x in [c, c + 1] and y in [h - r - 1, h - r]. SetTransform
// places, scales and turns the shapes' own space in it, so art can be drawn in its own units at any size.
//
// Coverage: where a pixel centre is clearly inside or outside (over 0.71 px from the edge) it is 1 or 0;
// near the edge the pixel is split into 4 x 4 cells, each given its analytic share from the distance.
// Straight and curved edges come out smooth at 1 px and lines thinner than a pixel fade instead of
// jumping.
#include "engine/render/raster/paint.h"
#include "engine/render/raster/pixel_image.h"
#include "engine/render/raster/shape.h"

enum class BlendMode {
    kOver,   ///< source-over: paint on top
    kErase,  ///< removes alpha where the shape covers: cuts holes
};

class Painter {
  public:
    explicit Painter(PixelImage& target) : image(target) {}

    PixelImage& Target() { return image; }

    void Clear(Color color = Color::Clear()) { image.Clear(Rgba8::From(color)); }
    void Fill(const Shape& shape, const Paint& paint);
    /// Draws the band of `width` along the shape's edge.
    void Stroke(const Shape& shape, float width, const Paint& paint,
                StrokeAlign align = StrokeAlign::kCenter);
    /// A soft halo of `width` outside the shape, `color` at the edge fading to nothing; draw it first
    /// and the shape over it for the neon look.
    void Glow(const Shape& shape, float width, Color color);

    /// Shape space -> painter space: scale by `scale`, turn by `rotation` degrees, then move to `origin`.
    /// Widths and gradients scale with the shapes.
    void SetTransform(Vector2 origin, float scale = 1, float rotation = 0);
    void ResetTransform() { SetTransform({0, 0}); }
    void SetBlendMode(BlendMode mode) { blendMode = mode; }

    /// The colour of the pixel under `point` (shape space), transparent outside the image.
    Color ColorAt(Vector2 point) const;

  private:
    struct PixelSpan {
        int column0 = 0, column1 = 0, row0 = 0, row1 = 0;  // end exclusive
    };

    Vector2 ToShape(Vector2 painterPoint) const;
    Vector2 ToPainter(Vector2 shapePoint) const;
    /// The pixels a shape's bounds touch, widened by `margin` painter units and clipped to the image.
    PixelSpan SpanOf(const Shape& shape, float margin) const;
    /// Distance in painter units (pixels).
    float PixelDistance(const Shape& shape, Vector2 painterPoint) const;
    float EdgeCoverage(const Shape& shape, Vector2 pixelCenter) const;
    void Put(int column, int row, Color color, float coverage);

    PixelImage& image;
    BlendMode blendMode = BlendMode::kOver;
    Vector2 origin;
    float scale = 1;
    Vector2 axis{1, 0};  // cos, sin of the rotation
};
