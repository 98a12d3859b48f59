/*
 * Draws the layers of the spin wheel, its pointer, two result icons and the shared button faces.
 * The wheel is made to be stacked: the dark base, then four turned copies of one white quarter,
 * then the rim picture that hides their joins. The sizes of these layers therefore depend on each
 * other. DrawAll names the images and gives the button faces their slice width.
 */
#include "game/art/results_art.h"

#include <cmath>

#include "engine/render/raster/paint.h"

namespace ResultsArt {
namespace {
using ArtKit::Blank;
using ArtKit::Neon;

constexpr Color kAmber = ArtKit::kAmber;
constexpr Color kRimLight = Color::Hex(0xE8EEFF);

PixelImage Button(bool outlined) {
    PixelImage img = Blank(96, 96);
    Painter p(img);
    // The box leaves 2 clear pixels on each side and has 24-pixel corners, so the curves end 26
    // pixels in. That is within kButtonSlice, 28, and only the straight middle is stretched.
    const Shape box = Shape::Box({48, 48}, {92, 92}, 24);
    if (!outlined) {
        p.Fill(box, Paint(Color::White()));
        return img;
    }
    p.Fill(box, Paint(ArtKit::kNavy));
    // The edge is stroked inside, so the outlined face has the same outer size as the filled one.
    p.Stroke(box, 3, Paint(ArtKit::kPanelEdge), StrokeAlign::kInside);
    return img;
}

PixelImage Quarter() {
    // Drawn to the image's inner edges so four of them meet without a seam; the rim covers the joins and
    // the outer edge.
    PixelImage img = Blank(256, 256);
    Painter p(img);
    // The centre is the image's corner, so only a quarter of the circle falls inside. Radius 246
    // must stay between the rim's 226 and 250 for the rim to cover the curved edge.
    p.Fill(Shape::Circle({0, 0}, 246), Paint(Color::White()));
    return img;
}

PixelImage Base() {
    PixelImage img = Blank(128, 128);
    Painter p(img);
    // A plain disc needs little detail. Enlarged to the rim's 512 pixels, its radius would be 248,
    // still under the rim.
    p.Fill(Shape::Circle({64, 64}, 62), Paint(ArtKit::kNavy));
    return img;
}

PixelImage Rim() {
    constexpr float kC = 256;
    PixelImage img = Blank(512, 512);
    Painter p(img);
    const Vector2 c{kC, kC};
    // The dividers along the quarters' joins.
    const Color divider = kRimLight.WithAlpha(0.9f);
    // The dividers run out to radius 240, so the ring painted next covers their blunt ends, and
    // the hub covers their crossing.
    p.Fill(Shape::Line({kC, 16}, {kC, 496}, 6, LineCap::kButt), Paint(divider));
    p.Fill(Shape::Line({16, kC}, {496, kC}, 6, LineCap::kButt), Paint(divider));
    // A glowing rim with studs around it.
    Neon(p, Shape::Ring(c, 226, 250), ArtKit::kPanel, kRimLight, 3, 4);
    for (int i = 0; i < 16; ++i) {
        // Half a step of 11.25 degrees keeps the studs off the dividers: those nearest the top are
        // at 78.75 and 101.25 degrees. Radius 238 is the middle of the rim's band.
        const float a = (11.25f + 22.5f * static_cast<float>(i)) * kDeg2Rad;
        p.Fill(Shape::Circle({kC + 238 * std::cos(a), kC + 238 * std::sin(a)}, 5.5f), Paint(ArtKit::kGold));
    }
    // The hub.
    Neon(p, Shape::Circle(c, 44), ArtKit::kPanel, kRimLight, 4, 6);
    p.Fill(Shape::Circle(c, 18), Paint(ArtKit::kGold));
    return img;
}

PixelImage Pointer() {
    PixelImage img = Blank(96, 112);
    Painter p(img);
    // The tip is at the bottom, at y 12, which leaves room below it for the edge and glow.
    const Shape arrow = Shape::Polygon({{10, 100}, {86, 100}, {48, 12}});
    Neon(p, arrow, Color::White(), ArtKit::kGold, 4, 6);
    return img;
}

PixelImage Cup() {
    PixelImage img = Blank(64, 64);
    Painter p(img);
    const Color dark = Color::Hex(0xB8671A);
    // Handles behind the bowl, then the bowl, the stem and the foot.
    p.Stroke(Shape::Circle({15, 44}, 9), 4, Paint(kAmber));
    p.Stroke(Shape::Circle({49, 44}, 9), 4, Paint(kAmber));
    p.Fill(Shape::Polygon({{14, 58}, {50, 58}, {46, 36}, {38, 28}, {26, 28}, {18, 36}}), Paint(kAmber));
    p.Fill(Shape::Box({32, 22}, {8, 14}), Paint(kAmber));
    p.Fill(Shape::Box({32, 10}, {30, 8}, 2), Paint(kAmber));
    p.Fill(Shape::Star({32, 45}, 8, 3.5f, 5), Paint(dark));
    return img;
}

PixelImage RankingIcon() {
    PixelImage img = Blank(96, 96);
    Painter p(img);
    // A podium: the winner's block in the middle, highest.
    p.Fill(Shape::Box({48, 36}, {28, 64}, 3), Paint(Color::White()));
    p.Fill(Shape::Box({17, 26}, {26, 44}, 3), Paint(Color::White()));
    p.Fill(Shape::Box({79, 20}, {26, 32}, 3), Paint(Color::White()));
    p.Fill(Shape::Star({48, 82}, 12, 5, 5), Paint(Color::White()));
    return img;
}
}  // namespace

std::vector<ArtKit::NamedImage> DrawAll() {
    std::vector<ArtKit::NamedImage> all;
    // The third value is the slice width, which GameArt turns into a stretch border; the pictures
    // below give none.
    all.push_back({kButton, Button(false), kButtonSlice});
    all.push_back({kButtonOutline, Button(true), kButtonSlice});
    all.push_back({kWheelQuarter, Quarter()});
    all.push_back({kWheelBase, Base()});
    all.push_back({kWheelRim, Rim()});
    all.push_back({kPointer, Pointer()});
    all.push_back({kCup, Cup()});
    all.push_back({kIconRanking, RankingIcon()});
    return all;
}
}  // namespace ResultsArt
