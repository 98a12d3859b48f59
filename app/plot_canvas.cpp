#include "app/plot_canvas.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/render/sdl/png_image.h"
#include "engine/render/sdl/text_cache.h"

struct PlotCanvas::Fonts {
    std::string regular, bold;
    bool started = false;
    std::map<std::pair<int, bool>, TTF_Font*> open;

    TTF_Font* Get(int size, bool wantBold) {
        const std::string& file = wantBold && !bold.empty() ? bold : regular;
        auto [it, added] = open.try_emplace({size, wantBold}, nullptr);
        if (added) it->second = TTF_OpenFont(file.c_str(), size);
        return it->second;
    }
    ~Fonts() {
        for (auto& [key, font] : open)
            if (font) TTF_CloseFont(font);
        if (started) TTF_Quit();
    }
};

PlotCanvas::PlotCanvas(int width, int height, Rgb background, const std::string& fontFile)
    : w_(width),
      h_(height),
      px_(static_cast<std::size_t>(width) * height * 4),
      fonts_(std::make_unique<Fonts>()) {
    FillRect(0, 0, w_, h_, background);
    fonts_->regular = fontFile.empty() ? TextCache::FindPackagedFont(false) : fontFile;
    fonts_->bold = fontFile.empty() ? TextCache::FindPackagedFont(true) : fontFile;
    if (!fonts_->regular.empty()) fonts_->started = TTF_Init() == 0;
    if (fonts_->started && !fonts_->Get(12, false)) fonts_->regular.clear();  // not a font after all
}

PlotCanvas::~PlotCanvas() = default;

bool PlotCanvas::hasFont() const {
    return fonts_->started && !fonts_->regular.empty();
}

void PlotCanvas::Put(int x, int y, Rgb c, float alpha) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    uint8_t* p = &px_[(static_cast<std::size_t>(y) * w_ + x) * 4];
    for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(std::lround(p[k] + (c[k] - p[k]) * alpha));
    p[3] = 255;
}

void PlotCanvas::FillRect(int x0, int y0, int x1, int y1, Rgb c, float alpha) {
    for (int y = std::max(y0, 0); y < std::min(y1, h_); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, w_); ++x) Put(x, y, c, alpha);
}

void PlotCanvas::Line(double x0, double y0, double x1, double y1, Rgb c, int thickness, float alpha) {
    const int steps = static_cast<int>(std::max(std::abs(x1 - x0), std::abs(y1 - y0))) + 1;
    const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
    // Each step paints across the line's main direction, so a pixel is painted once per step only.
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
        const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
        for (int d = 0; d < thickness; ++d) {
            const int offset = d - (thickness - 1) / 2;
            if (steep)
                Put(x + offset, y, c, alpha);
            else
                Put(x, y + offset, c, alpha);
        }
    }
}

int PlotCanvas::Text(int x, int y, const std::string& text, int pixelSize, Rgb c, Anchor anchor, bool bold) {
    if (!hasFont() || text.empty()) return 0;
    TTF_Font* font = fonts_->Get(pixelSize, bold);
    if (!font) return 0;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return 0;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb) return 0;
    const int left = anchor == Anchor::Left ? x : anchor == Anchor::Centre ? x - argb->w / 2 : x - argb->w;
    SDL_LockSurface(argb);
    for (int row = 0; row < argb->h; ++row) {
        const auto* line = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                             static_cast<std::ptrdiff_t>(row) * argb->pitch);
        for (int col = 0; col < argb->w; ++col)
            if (const uint32_t a = line[col] >> 24) Put(left + col, y + row, c, a / 255.0f);
    }
    SDL_UnlockSurface(argb);
    const int drawn = argb->w;
    SDL_FreeSurface(argb);
    return drawn;
}

std::string PlotCanvas::WritePng(const std::string& path) const {
    return WriteRgbaPng(px_.data(), w_, h_, path);
}
