/*
 * Implements the pixel buffer: construction with clamped sides, bounds-checked pixel access,
 * blending and erasing in straight alpha, clipped copies and colour bleeding. Float results return
 * to bytes through ToByte, which does the clamping and rounding. The buffer holds exactly width *
 * height * 4 bytes, and the index arithmetic in each method relies on that.
 */
#include "engine/render/raster/pixel_image.h"

#include <cstring>

#include "engine/core/log.h"

namespace {
// Rounds to nearest by adding a half before truncating: 0.5 becomes 127.5 + 0.5 = 128.
uint8_t ToByte(float v) {
    if (!(v > 0)) return 0;  // also catches NaN
    if (v >= 1) return 255;
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
}

int ClampSide(int side) {
    if (side <= 0) return 0;
    if (side > PixelImage::kMaxSide) {
        LogWarning("PixelImage: side {} is larger than {}; clamped", side, PixelImage::kMaxSide);
        return PixelImage::kMaxSide;
    }
    return side;
}
}  // namespace

Rgba8 Rgba8::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

PixelImage::PixelImage(int width_, int height_, Rgba8 fill)
    : width(ClampSide(width_)), height(ClampSide(height_)) {
    // One zero side zeroes both, so a 0 x 50 request equals a default-constructed image.
    if (Empty()) width = height = 0;
    pixels.resize(static_cast<size_t>(width) * height * 4);
    Clear(fill);
}

void PixelImage::Clear(Rgba8 fill) {
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = fill.r;
        pixels[i + 1] = fill.g;
        pixels[i + 2] = fill.b;
        pixels[i + 3] = fill.a;
    }
}

Rgba8 PixelImage::GetPixel(int x, int y) const {
    if (!Contains(x, y)) return {};
    const uint8_t* p = &pixels[IndexOf(x, y)];
    return {p[0], p[1], p[2], p[3]};
}

void PixelImage::SetPixel(int x, int y, Rgba8 value) {
    if (!Contains(x, y)) return;
    uint8_t* p = &pixels[IndexOf(x, y)];
    p[0] = value.r;
    p[1] = value.g;
    p[2] = value.b;
    p[3] = value.a;
}

void PixelImage::BlendPixel(int x, int y, Color color, float coverage) {
    // Only the colour's alpha is clamped here; coverage above 1 is caught by the cap after the
    // early return.
    float sourceAlpha = Mathf::Clamp01(color.a) * coverage;
    // Below half a step nothing visible changes; skipping keeps float noise at shape edges from
    // recolouring transparent pixels.
    if (!(sourceAlpha >= 0.5f / 255.0f) || !Contains(x, y)) return;
    sourceAlpha = std::min(sourceAlpha, 1.0f);
    uint8_t* p = &pixels[IndexOf(x, y)];
    float destAlpha = p[3] / 255.0f;
    float keep = destAlpha * (1 - sourceAlpha);
    float outAlpha = sourceAlpha + keep;
    // Straight alpha: weight each colour by its alpha, then divide the sum back out.
    auto mix = [&](float source, uint8_t dest) {
        // The early return keeps outAlpha above zero, so the division is defined. Over a
        // transparent pixel keep is 0 and the source colour comes out undiluted; white at alpha
        // 0.5 over opaque black gives 0.5, stored as 128.
        return (Mathf::Clamp01(source) * sourceAlpha + dest / 255.0f * keep) / outAlpha;
    };
    p[0] = ToByte(mix(color.r, p[0]));
    p[1] = ToByte(mix(color.g, p[1]));
    p[2] = ToByte(mix(color.b, p[2]));
    p[3] = ToByte(outAlpha);
}

void PixelImage::ErasePixel(int x, int y, float amount) {
    if (!(amount > 0) || !Contains(x, y)) return;
    uint8_t* p = &pixels[IndexOf(x, y)];
    // Erasing 0.25 from alpha 200 leaves 150; amounts above 1 count as a full erase.
    p[3] = ToByte(p[3] / 255.0f * (1 - std::min(amount, 1.0f)));
}

void PixelImage::CopyFrom(const PixelImage& source, PixelRect sourceRect, int x, int y) {
    // Clip against the source, then against this image.
    int x0 = std::max({sourceRect.x, 0, sourceRect.x - x});
    // A negative target skips source rows: with sourceRect.y = 0 and y = -3, copying starts at
    // source row 3, which lands on row 0 here.
    int y0 = std::max({sourceRect.y, 0, sourceRect.y - y});
    int x1 = std::min({sourceRect.Right(), source.width, sourceRect.x + width - x});
    int y1 = std::min({sourceRect.Bottom(), source.height, sourceRect.y + height - y});
    if (x0 >= x1 || y0 >= y1) return;
    for (int sy = y0; sy < y1; ++sy) {
        int dx = x + (x0 - sourceRect.x), dy = y + (sy - sourceRect.y);
        // Clipping has put both row spans inside their buffers. memcpy also needs the two spans
        // not to overlap.
        std::memcpy(&pixels[IndexOf(dx, dy)], &source.pixels[source.IndexOf(x0, sy)],
                    static_cast<size_t>(x1 - x0) * 4);
    }
}

void PixelImage::BleedColorIntoTransparent(int passes) {
    if (Empty()) return;
    // One flag per pixel says whether its colour may be used as a source; at first these are the
    // pixels with any alpha.
    std::vector<uint8_t> known(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < known.size(); ++i) known[i] = pixels[i * 4 + 3] > 0;
    std::vector<size_t> filled;
    for (int pass = 0; pass < passes; ++pass) {
        filled.clear();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                size_t i = static_cast<size_t>(y) * width + x;
                if (known[i]) continue;
                int sum[3] = {0, 0, 0}, count = 0;
                for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, height - 1); ++ny) {
                    for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, width - 1); ++nx) {
                        size_t n = static_cast<size_t>(ny) * width + nx;
                        // Pixels filled earlier in this same pass are still unmarked, so the
                        // result does not depend on scan order.
                        if (!known[n]) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += pixels[n * 4 + c];
                        ++count;
                    }
                }
                if (count == 0) continue;
                // Adding count / 2 rounds the integer average to nearest: a sum of 5 over 2
                // neighbours gives (5 + 1) / 2 = 3.
                for (int c = 0; c < 3; ++c)
                    pixels[i * 4 + c] = static_cast<uint8_t>((sum[c] + count / 2) / count);
                filled.push_back(i);
            }
        }
        // With nothing filled, later passes would find the same state, so a large pass count costs
        // no extra work.
        if (filled.empty()) break;
        // Marked after the pass so that each pass grows the coloured area by exactly one pixel.
        for (size_t i : filled) known[i] = 1;
    }
}
