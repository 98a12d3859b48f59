/*
 * Paints into a buffer in memory, four bytes per pixel, and hands it to the PNG writer.
 * Rectangles, lines and the coverage masks of text all reach the buffer through Put, which clips
 * and blends, so a shape may hang over the edges. Each call paints at once, so later shapes cover
 * earlier ones.
 */
#include "app/plot_canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sdl/png_image.h"
#include "engine/render/sdl/text_rasterizer.h"

PlotCanvas::PlotCanvas(int width, int height, Rgb background, const std::string& fontFile)
    : w_(width),
      h_(height),
      px_(static_cast<std::size_t>(width) * height * 4),
      text_(std::make_unique<TextRasterizer>(fontFile)) {
    FillRect(0, 0, w_, h_, background);
}

PlotCanvas::~PlotCanvas() = default;

bool PlotCanvas::hasFont() const {
    return text_->hasFont();
}

void PlotCanvas::Put(int x, int y, Rgb c, float alpha) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    uint8_t* p = &px_[(static_cast<std::size_t>(y) * w_ + x) * 4];
    // Moves each channel from its old value towards c: 100 towards 200 at alpha 0.25 gives 125. An
    // alpha outside 0 to 1 could leave the range of a byte.
    for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(std::lround(p[k] + (c[k] - p[k]) * alpha));
    p[3] = 255;
}

// x1 and y1 are exclusive: 0, 0, 2, 2 fills four pixels, and an empty or reversed range fills
// none.
void PlotCanvas::FillRect(int x0, int y0, int x1, int y1, Rgb c, float alpha) {
    for (int y = std::max(y0, 0); y < std::min(y1, h_); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, w_); ++x) Put(x, y, c, alpha);
}

void PlotCanvas::Line(double x0, double y0, double x1, double y1, Rgb c, int thickness, float alpha) {
    // The extra 1 keeps the divisor below above zero when both ends are the same point.
    const int steps = static_cast<int>(std::max(std::abs(x1 - x0), std::abs(y1 - y0))) + 1;
    const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
    // Each step paints across the line's main direction, so a pixel is painted once per step only.
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
        const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
        for (int d = 0; d < thickness; ++d) {
            // Thickness 3 gives offsets -1, 0, 1; thickness 2 gives 0, 1, so an even line has its
            // extra pixel on the positive side.
            const int offset = d - (thickness - 1) / 2;
            if (steep)
                Put(x + offset, y, c, alpha);
            else
                Put(x, y + offset, c, alpha);
        }
    }
}

int PlotCanvas::Text(int x, int y, const std::string& text, int pixelSize, Rgb c, Anchor anchor, bool bold) {
    const TextMask mask = text_->Render(text, pixelSize, bold);
    const int left = anchor == Anchor::Left     ? x
                     : anchor == Anchor::Centre ? x - mask.width / 2
                                                : x - mask.width;
    for (int row = 0; row < mask.height; ++row)
        for (int col = 0; col < mask.width; ++col)
            if (const uint8_t a = mask.coverage[static_cast<std::size_t>(row) * mask.width + col])
                Put(left + col, y + row, c, a / 255.0f);
    return mask.width;
}

std::string PlotCanvas::WritePng(const std::string& path) const {
    return WriteRgbaPng(px_.data(), w_, h_, path);
}
