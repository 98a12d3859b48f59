#pragma once
// Text rendered with SDL_ttf into a coverage mask in memory (no renderer, no window), for tools that
// draw their own pictures.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct TextMask {
    int width = 0, height = 0;
    std::vector<uint8_t> coverage;  ///< width * height, top row first; 255 is fully covered
};

class TextRasterizer {
  public:
    /// `fontFile` empty: the packaged fonts (regular and bold), as the game's text uses them.
    explicit TextRasterizer(const std::string& fontFile);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    /// Whether a font was found and opened; without one every mask is empty.
    bool hasFont() const;
    /// One line of UTF-8 text at `pixelSize`; bold uses the bold font where there is one.
    TextMask Render(const std::string& text, int pixelSize, bool bold = false);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
