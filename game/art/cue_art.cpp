#include "game/art/cue_art.h"

#include <array>
#include <cmath>

namespace CueArt {
namespace {
using ArtKit::Blank;

constexpr int kDigitW = 40, kDigitH = 64;

// Seven segments: a top, b upper right, c lower right, d bottom, e lower left, f upper left, g middle.
constexpr std::array<const char*, 10> kSegments = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                                   "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};

void Segments(Painter& p, const char* on, float width, Color color) {
    const float l = 9, r = kDigitW - 9, top = kDigitH - 8, mid = kDigitH / 2.0f, bottom = 8;
    for (const char* s = on; *s; ++s) {
        Vector2 a, b;
        switch (*s) {
            case 'a':
                a = {l, top}, b = {r, top};
                break;
            case 'b':
                a = {r, top}, b = {r, mid};
                break;
            case 'c':
                a = {r, mid}, b = {r, bottom};
                break;
            case 'd':
                a = {l, bottom}, b = {r, bottom};
                break;
            case 'e':
                a = {l, mid}, b = {l, bottom};
                break;
            case 'f':
                a = {l, top}, b = {l, mid};
                break;
            default:
                a = {l, mid}, b = {r, mid};
                break;
        }
        p.Fill(Shape::Line(a, b, width), Paint(color));
    }
}

PixelImage Digit(int digit) {
    PixelImage img = Blank(kDigitW, kDigitH);
    Painter p(img);
    // A dark rim under the white strokes keeps a number legible over bright shots and walls.
    Segments(p, kSegments[static_cast<std::size_t>(digit)], 13, Color::Hex(0x05070D, 0.85f));
    Segments(p, kSegments[static_cast<std::size_t>(digit)], 7, Color::White());
    return img;
}

PixelImage Dot() {
    PixelImage img = Blank(kDigitW, kDigitH);
    Painter p(img);
    p.Fill(Shape::Circle({kDigitW / 2.0f, 10}, 7), Paint(Color::Hex(0x05070D, 0.85f)));
    p.Fill(Shape::Circle({kDigitW / 2.0f, 10}, 4), Paint(Color::White()));
    return img;
}

PixelImage EdgeGlow(int side) {
    // Brightest at the screen's edge, fading inwards, and softly towards both ends along the edge.
    const bool vertical = side >= 2;  // along the bottom or top: fades up or down
    const int along = 128, across = 32;
    const int w = vertical ? along : across, h = vertical ? across : along;
    PixelImage img = Blank(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int a = vertical ? x : y, c = vertical ? y : x;
            const float fromEdge =
                (side == 0 || side == 2 ? c : across - 1 - c) / static_cast<float>(across - 1);
            const float inward = (1 - fromEdge) * (1 - fromEdge);
            const float t = (a + 0.5f) / along;
            const float ends = std::sin(3.14159265f * t);
            const float alpha = inward * ends * ends;
            img.SetPixel(x, y, Rgba8::From(Color(1, 1, 1, alpha)));
        }
    return img;
}

PixelImage Bracket() {
    // The lower-left corner of a bracket; users mirror it for the other three.
    PixelImage img = Blank(48, 48);
    Painter p(img);
    p.Fill(Shape::Line({6, 6}, {6, 40}, 6), Paint(Color::White()));
    p.Fill(Shape::Line({6, 6}, {40, 6}, 6), Paint(Color::White()));
    return img;
}

PixelImage EdgeMarker() {
    PixelImage img = Blank(48, 48);
    Painter p(img);
    ArtKit::Neon(p, Shape::Polygon({{10, 6}, {44, 24}, {10, 42}, {18, 24}}), Color::White(), Color::White(),
                 2, 3);
    return img;
}

PixelImage KindMark() {
    PixelImage img = Blank(40, 40);
    Painter p(img);
    p.Fill(Shape::RegularPolygon({20, 20}, 15, 4), Paint(Color::Hex(0x05070D, 0.8f)));
    p.Fill(Shape::RegularPolygon({20, 20}, 11, 4), Paint(Color::White()));
    return img;
}

PixelImage FireGuide() {
    PixelImage img = Blank(128, 8);
    Painter p(img);
    p.Fill(
        Shape::Box({64, 4}, {128, 4}, 2),
        Paint::Linear({0, 4}, Color::White(), {128, 4}, Color::White().WithAlpha(0), GradientEase::kLinear));
    return img;
}
}  // namespace

Color KindColor(int turretType) {
    // Guns warm yellow to orange, beams pink to violet, the saw lime, EMP sky blue, missiles white,
    // the heavy gun deep red.
    static constexpr std::array<Color, 10> kColors = {
        Color::Hex(0xFFD166), Color::Hex(0xFFA94D), Color::Hex(0xFF4D8D), Color::Hex(0xFF2EC4),
        Color::Hex(0xB56BFF), Color::Hex(0xB8F24A), Color::Hex(0xFF7A2A), Color::Hex(0x6FC8FF),
        Color::Hex(0xF4F4F4), Color::Hex(0xE8202A)};
    if (turretType < 0 || turretType >= static_cast<int>(kColors.size())) return Color::Hex(0x8E99AE);
    return kColors[static_cast<std::size_t>(turretType)];
}

std::string EdgeGlowName(int side) {
    return "cue_edge_glow_" + std::to_string(side);
}

std::string DigitName(int digit) {
    return "digit_" + std::to_string(digit);
}

std::vector<ArtKit::NamedImage> DrawAll() {
    std::vector<ArtKit::NamedImage> all;
    for (int d = 0; d < 10; ++d) all.push_back({DigitName(d), Digit(d)});
    all.push_back({kDigitDot, Dot()});
    for (int side = 0; side < 4; ++side) all.push_back({EdgeGlowName(side), EdgeGlow(side)});
    all.push_back({kBracket, Bracket()});
    all.push_back({kEdgeMarker, EdgeMarker()});
    all.push_back({kKindMark, KindMark()});
    all.push_back({kFireGuide, FireGuide()});
    return all;
}
}  // namespace CueArt
