/*
 * Paints the hand's two frames and the ring with its arrow on 128 px images and returns them by
 * name. Both frames come from one routine with a different press depth, so they share their shapes
 * and stay in register when swapped.
 */
#include "game/art/tutorial_art.h"

#include "engine/render/raster/paint.h"
#include "engine/render/raster/painter.h"

namespace TutorialArt {
namespace {
constexpr int kSize = 128;
const Vector2 kTip{kHandTip.x * kSize, kHandTip.y* kSize};
const Color kOutline = ArtKit::kNavy;

/// The hand below and to the right of its raised index finger; `press` pushes the finger down a
/// little and bends the hand towards the tip.
void Hand(Painter& p, float press) {
    // Finger and thumb drop by the full press, palm, wrist and knuckles by half: a press of 6
    // lowers the finger 6 px and the palm 3.
    const Vector2 tip{kTip.x, kTip.y - press};
    const auto shapes = [&](auto&& draw) {
        draw(Shape::Box({tip.x, tip.y - 26}, {24, 60}, 12));                   // index finger
        draw(Shape::Box({tip.x + 22, tip.y - 64 + press / 2}, {66, 62}, 20));  // palm and folded fingers
        draw(Shape::Box({tip.x - 14, tip.y - 70}, {20, 40}, 10, 35));          // thumb
        draw(Shape::Box({tip.x + 26, tip.y - 104 + press / 2}, {46, 26}, 8));  // wrist
    };
    // All outlines go down before any fill, so the fills hide the lines where parts overlap and
    // only the hand's outer edge stays dark.
    shapes([&](const Shape& s) { p.Stroke(s, 8, Paint(kOutline), StrokeAlign::kOutside); });
    shapes([&](const Shape& s) { p.Fill(s, Paint(Color::White())); });
    // Knuckle lines of the folded fingers.
    for (int k = 0; k < 3; ++k) {
        const float x = tip.x + 12 + 14.0f * static_cast<float>(k);
        p.Fill(Shape::Line({x, tip.y - 40 + press / 2}, {x, tip.y - 54 + press / 2}, 3), Paint(kOutline));
    }
}

PixelImage HandUp() {
    PixelImage img = ArtKit::Blank(kSize, kSize);
    Painter p(img);
    Hand(p, 0);
    return img;
}

PixelImage HandPressed() {
    PixelImage img = ArtKit::Blank(kSize, kSize);
    Painter p(img);
    // The ring stays at the unpressed tip and is drawn first, so the hand covers part of it.
    p.Fill(Shape::Ring(kTip, 16, 24), Paint(Color::White().WithAlpha(0.85f)));
    Hand(p, 6);
    return img;
}

PixelImage PointMark() {
    PixelImage img = ArtKit::Blank(kSize, kSize);
    Painter p(img);
    const Shape arrow =
        Shape::Polygon({{44, 124}, {84, 124}, {84, 96}, {100, 96}, {64, 66}, {28, 96}, {44, 96}});
    p.Stroke(arrow, 6, Paint(kOutline), StrokeAlign::kOutside);
    p.Fill(arrow, Paint(Color::White()));
    // The dark band shows for 3 px on both sides of the white one.
    p.Fill(Shape::Ring({64, 30}, 18, 28), Paint(kOutline));
    p.Fill(Shape::Ring({64, 30}, 21, 25), Paint(Color::White()));
    return img;
}
}  // namespace

std::vector<ArtKit::NamedImage> DrawAll() {
    std::vector<ArtKit::NamedImage> all;
    all.push_back({kHandUp, HandUp()});
    all.push_back({kHandPressed, HandPressed()});
    all.push_back({kPointMark, PointMark()});
    return all;
}
}  // namespace TutorialArt
