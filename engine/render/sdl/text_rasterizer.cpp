/*
 * Draws a line of text in white with SDL_ttf, converts it to a fixed 32-bit format and keeps just
 * the alpha byte of each pixel as coverage. The constructor picks the files and tries the regular
 * one, which settles what hasFont reports to Render. Opened fonts stay in Impl for reuse until it
 * is destroyed.
 */
#include "engine/render/sdl/text_rasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <utility>

#include "engine/render/sdl/text_cache.h"

struct TextRasterizer::Impl {
    std::string regular, bold;
    bool started = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;  ///< by pixel size and boldness; null: failed

    TTF_Font* Font(int size, bool wantBold) {
        // The null goes in before opening, so a size that fails is remembered and not tried again.
        auto [it, added] = fonts.try_emplace({size, wantBold}, nullptr);
        if (added) it->second = TTF_OpenFont((wantBold && !bold.empty() ? bold : regular).c_str(), size);
        return it->second;
    }
    ~Impl() {
        for (auto& [key, font] : fonts)
            if (font) TTF_CloseFont(font);
        if (started) TTF_Quit();
    }
};

TextRasterizer::TextRasterizer(const std::string& fontFile) : impl_(std::make_unique<Impl>()) {
    impl_->regular = fontFile.empty() ? TextCache::FindPackagedFont(false) : fontFile;
    // A given file serves both weights, so bold then looks the same as regular.
    impl_->bold = fontFile.empty() ? TextCache::FindPackagedFont(true) : fontFile;
    if (impl_->regular.empty()) return;
    impl_->started = TTF_Init() == 0;
    // Clearing the path makes hasFont false, so Render stops early.
    if (impl_->started && !impl_->Font(12, false)) impl_->regular.clear();  // not a font after all
}

TextRasterizer::~TextRasterizer() = default;

bool TextRasterizer::hasFont() const {
    return impl_->started && !impl_->regular.empty();
}

TextMask TextRasterizer::Render(const std::string& text, int pixelSize, bool bold) {
    TextMask mask;
    if (!hasFont() || text.empty()) return mask;
    TTF_Font* font = impl_->Font(pixelSize, bold);
    if (!font) return mask;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return mask;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return mask;
    mask.width = argb->w;
    mask.height = argb->h;
    mask.coverage.resize(static_cast<std::size_t>(argb->w) * argb->h);
    SDL_LockSurface(argb);
    for (int row = 0; row < argb->h; ++row) {
        // Rows are stepped by pitch, in bytes, since a surface row may be padded; the mask has no
        // padding.
        const auto* line = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                             static_cast<std::ptrdiff_t>(row) * argb->pitch);
        // Alpha is the top byte in ARGB8888: 0x80FFFFFF gives a coverage of 128.
        for (int col = 0; col < argb->w; ++col)
            mask.coverage[static_cast<std::size_t>(row) * argb->w + col] =
                static_cast<uint8_t>(line[col] >> 24);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return mask;
}
