/*
 * Paints the logo emblem and a set of white icons in code, each on its own blank image, and
 * returns them with the names the UI looks them up by. Each drawing function layers shapes from
 * back to front, with y pointing up, and cuts holes by switching the painter to erase mode.
 * DrawAll calls each of them once and keeps no state between calls.
 */
#include "game/art/hangar_art.h"

#include <cmath>

#include "engine/render/raster/paint.h"
#include "engine/render/raster/painter.h"

namespace HangarArt {
namespace {
using ArtKit::Blank;
using ArtKit::Neon;

/// A turret seen from above inside a glowing ring, barrels raised to the upper right.
PixelImage Emblem() {
    PixelImage img = Blank(512, 512);
    Painter p(img);
    const Vector2 c{256, 240};
    Neon(p, Shape::Ring({256, 256}, 212, 232), ArtKit::kPanel, ArtKit::kPlayerCyan, 4, 14);
    // Twin barrels, then the turret's body over their roots.
    const float a = 55 * kDeg2Rad;
    // The unit vector along the barrels, about (0.57, 0.82); side is the same vector turned a
    // quarter turn, so c + side * s moves across the barrels without changing their direction.
    const Vector2 dir{std::cos(a), std::sin(a)};
    const Vector2 side{-dir.y, dir.x};
    for (const float s : {-22.0f, 22.0f}) {
        const Vector2 from = c + side * s;
        const Vector2 to = from + dir * 190;
        p.Fill(Shape::Line(from, to, 30, LineCap::kButt), Paint(ArtKit::kPlayerTeal));
        p.Fill(Shape::Line(from, to, 14, LineCap::kButt), Paint(ArtKit::kPlayerCyan));
        // The muzzle cap's 40-pixel side must lie across the barrel. An unturned box suits a
        // barrel pointing up at 90 degrees, so one at 55 degrees needs a turn of -35.
        p.Fill(Shape::Box(to, {40, 22}, 6, 55 - 90), Paint(Color::White()));
    }
    // Painted after the barrels, so the octagon hides their square-cut roots.
    Neon(p, Shape::RegularPolygon(c, 92, 8, 22.5f), ArtKit::kPlayerTeal, ArtKit::kPlayerCyan, 6, 16);
    Neon(p, Shape::Circle(c, 44), ArtKit::kNavy, ArtKit::kGold, 5, 8);
    p.Fill(Shape::Circle(c, 16), Paint(ArtKit::kGold));
    return img;
}

PixelImage Padlock() {
    PixelImage img = Blank(96, 96);
    Painter p(img);
    // A corner radius of 22 is half the 44 width, which rounds the shackle's top into a half
    // circle. Its lower end, from y 32, disappears under the body, which reaches up to y 59.
    p.Stroke(Shape::Box({48, 60}, {44, 56}, 22), 9, Paint(Color::White()), StrokeAlign::kCenter);
    p.Fill(Shape::Box({48, 34}, {68, 50}, 8), Paint(Color::White()));
    // The keyhole is cut out.
    p.SetBlendMode(BlendMode::kErase);
    p.Fill(Shape::Circle({48, 38}, 7), Paint(Color::White()));
    // The slot spans y 20 to 36 and the round hole starts at y 31, so the two cuts merge into one
    // keyhole.
    p.Fill(Shape::Box({48, 28}, {6, 16}, 2), Paint(Color::White()));
    return img;
}

PixelImage Play() {
    PixelImage img = Blank(96, 96);
    Painter p(img);
    p.Fill(Shape::Polygon({{26, 12}, {86, 48}, {26, 84}}), Paint(Color::White()));
    return img;
}

PixelImage Back() {
    PixelImage img = Blank(96, 96);
    Painter p(img);
    p.Fill(Shape::Polygon({{8, 48}, {44, 84}, {44, 62}, {88, 62}, {88, 34}, {44, 34}, {44, 12}}),
           Paint(Color::White()));
    return img;
}

PixelImage Reset() {
    PixelImage img = Blank(96, 96);
    Painter p(img);
    const Vector2 c{48, 48};
    // A ring with a wedge cut out at the top right, and an arrow head at the cut's lower end.
    p.Fill(Shape::Ring(c, 25, 39), Paint(Color::White()));
    p.SetBlendMode(BlendMode::kErase);
    // The wedge runs from 45 to about 100 degrees. Its far edge stays more than 67 pixels from the
    // centre, well past the ring's outer radius of 39, so the cut goes right through the band.
    p.Fill(Shape::Polygon({c, c + Vector2{60, 60}, c + Vector2{-12, 70}}), Paint(Color::White()));
    // Without the return to normal blending, the arrow head would be erased instead of painted.
    p.SetBlendMode(BlendMode::kOver);
    // Radius 32 is the middle of the 25 to 39 band, and 45 degrees is the edge of the cut, so the
    // head sits centred on the ring's end at about (70.6, 70.6).
    const Vector2 tip = c + Vector2{std::cos(45 * kDeg2Rad), std::sin(45 * kDeg2Rad)} * 32;
    p.Fill(Shape::Polygon({tip + Vector2{-22, 4}, tip + Vector2{16, 18}, tip + Vector2{10, -22}}),
           Paint(Color::White()));
    return img;
}
PixelImage Gear() {
    PixelImage img = Blank(96, 96);
    Painter p(img);
    const Vector2 c{48, 48};
    // Eight square teeth round a wheel, and a hole through its middle.
    for (int i = 0; i < 8; ++i)
        p.Fill(Shape::Box(c + Mathf::Rotate({0, 34}, 45.0f * static_cast<float>(i)), {16, 18}, 3,
                          45.0f * static_cast<float>(i)),
               Paint(Color::White()));
    // The teeth span radii 25 to 43, so this disc of radius 30 overlaps their roots by 5 pixels
    // and leaves 13 standing out.
    p.Fill(Shape::Circle(c, 30), Paint(Color::White()));
    p.SetBlendMode(BlendMode::kErase);
    p.Fill(Shape::Circle(c, 12), Paint(Color::White()));
    return img;
}
}  // namespace

std::vector<ArtKit::NamedImage> DrawAll() {
    std::vector<ArtKit::NamedImage> all;
    all.push_back({kLogoEmblem, Emblem()});
    all.push_back({kPadlock, Padlock()});
    all.push_back({kIconPlay, Play()});
    all.push_back({kIconBack, Back()});
    all.push_back({kIconReset, Reset()});
    all.push_back({kIconGear, Gear()});
    return all;
}
}  // namespace HangarArt
