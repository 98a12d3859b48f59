#pragma once
// A picture drawn in memory for the tools' figures: filled spans, lines and text (SDL_ttf with the
// game's font), written as a PNG.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TextRasterizer;

using Rgb = std::array<uint8_t, 3>;

enum class Anchor { Left, Centre, Right };

class PlotCanvas {
  public:
    /// `fontFile` empty: the game's packaged font. Without a readable font, text is left out
    /// (`hasFont()` says so) and the rest is drawn.
    PlotCanvas(int width, int height, Rgb background, const std::string& fontFile);
    ~PlotCanvas();
    PlotCanvas(const PlotCanvas&) = delete;
    PlotCanvas& operator=(const PlotCanvas&) = delete;

    int width() const { return w_; }
    int height() const { return h_; }
    bool hasFont() const;

    void Put(int x, int y, Rgb c, float alpha = 1);
    void FillRect(int x0, int y0, int x1, int y1, Rgb c, float alpha = 1);
    /// A straight line `thickness` pixels wide.
    void Line(double x0, double y0, double x1, double y1, Rgb c, int thickness = 2, float alpha = 1);
    /// Text of `pixelSize` whose top edge is at y and whose left edge, middle or right edge is at x.
    /// Returns the width drawn (0 without a font).
    int Text(int x, int y, const std::string& text, int pixelSize, Rgb c, Anchor anchor = Anchor::Left,
             bool bold = false);

    /// Empty on success, else why not.
    std::string WritePng(const std::string& path) const;

  private:
    int w_, h_;
    std::vector<uint8_t> px_;
    std::unique_ptr<TextRasterizer> text_;
};
