#pragma once
// An RGBA8 image in memory, the unit the procedural art is drawn into and the atlas is built from.
//
// Alpha is straight (not premultiplied): a pixel's colour channels hold the full colour whatever its
// alpha, so a texture uploaded as is works with ordinary "source alpha, one minus source alpha" blending.
// Rows run top to bottom (row 0 is the top row, as textures are uploaded); 4 bytes per pixel, r g b a
// in memory order (SDL_PIXELFORMAT_RGBA32 / GL_RGBA + GL_UNSIGNED_BYTE).
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
    /// Rounds each channel of a 0..1 colour to 0..255; out-of-range and NaN channels are clamped.
    static Rgba8 From(Color color);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

/// A rectangle of whole pixels; y grows downwards from an image's top row.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
    constexpr int Right() const { return x + width; }    ///< one past the last column
    constexpr int Bottom() const { return y + height; }  ///< one past the last row
    constexpr bool Overlaps(const PixelRect& o) const {
        return x < o.Right() && o.x < Right() && y < o.Bottom() && o.y < Bottom();
    }
};

class PixelImage {
  public:
    /// Larger sides are clamped (and logged): no device takes such a texture and the memory is absurd.
    static constexpr int kMaxSide = 16384;

    PixelImage() = default;
    /// Negative sizes give an empty image.
    PixelImage(int width, int height, Rgba8 fill = {});

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return width == 0 || height == 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    void Clear(Rgba8 fill = {});
    /// Reads outside the image give transparent black; writes outside are ignored.
    Rgba8 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Rgba8 value);
    /// Source-over of `color` whose alpha is scaled by `coverage` (0..1, the shape's share of the pixel).
    void BlendPixel(int x, int y, Color color, float coverage);
    /// Removes `amount` (0..1) of the pixel's alpha, keeping its colour: cuts holes into earlier shapes.
    void ErasePixel(int x, int y, float amount);

    /// Copies (no blending) `source`'s `sourceRect` to (x, y); parts outside either image are skipped.
    void CopyFrom(const PixelImage& source, PixelRect sourceRect, int x, int y);
    /// Gives fully transparent pixels the average colour of their visible neighbours, `passes` pixels
    /// deep, alpha untouched. Linear filtering mixes a transparent neighbour's colour into edge pixels;
    /// without this they would darken towards black.
    void BleedColorIntoTransparent(int passes);

    /// Bytes per row.
    int Pitch() const { return width * 4; }
    const std::vector<uint8_t>& Data() const { return pixels; }
    std::vector<uint8_t>& Data() { return pixels; }

    bool operator==(const PixelImage&) const = default;

  private:
    size_t IndexOf(int x, int y) const { return (static_cast<size_t>(y) * width + x) * 4; }

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};
