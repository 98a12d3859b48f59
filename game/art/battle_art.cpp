#include "game/art/battle_art.h"

#include "engine/render/raster/paint.h"

namespace BattleArt {
namespace {
using ArtKit::Blank;
using ArtKit::Neon;

PixelImage Hull() {
    // Drawn at twice its 128-pixel design: the hangar shows the ship some 600 pixels tall.
    PixelImage img = Blank(256, 256);
    Painter p(img);
    p.SetTransform({0, 0}, 2);
    // An arrow-like hull pointing up, with a cockpit disc: reads as "the player" at a glance.
    const Shape hull = Shape::Polygon({{64, 118}, {104, 40}, {88, 22}, {64, 34}, {40, 22}, {24, 40}});
    Neon(p, hull, ArtKit::kPlayerTeal, ArtKit::kPlayerCyan, 4, 8);
    Neon(p, Shape::Circle({64, 64}, 12), ArtKit::kPlayerCyan.WithAlpha(0.8f), Color::White(), 2, 0);
    return img;
}

PixelImage Bar() {
    PixelImage img = Blank(64, 12);
    Painter p(img);
    p.Fill(Shape::Box({32, 6}, {62, 10}, 3), Paint(Color::White()));
    return img;
}

/// A glowing line: a bright core with a glow fading out to both sides, across `vertical`'s width.
PixelImage Wall(bool vertical) {
    const int across = 16, along = 64;
    PixelImage img = Blank(vertical ? across : along, vertical ? along : across);
    Painter p(img);
    const Vector2 centre{img.Width() / 2.0f, img.Height() / 2.0f};
    const Vector2 size{static_cast<float>(img.Width()), static_cast<float>(img.Height())};
    const Vector2 side = vertical ? Vector2{0, centre.y} : Vector2{centre.x, 0};
    const Vector2 glowSize = vertical ? Vector2{across / 2.0f, size.y} : Vector2{size.x, across / 2.0f};
    const Vector2 nearSide = vertical ? Vector2{across / 4.0f, centre.y} : Vector2{centre.x, across / 4.0f};
    const Vector2 farSide = vertical ? Vector2{across * 0.75f, centre.y} : Vector2{centre.x, across * 0.75f};
    const Vector2 edge = vertical ? Vector2{static_cast<float>(across), centre.y}
                                  : Vector2{centre.x, static_cast<float>(across)};
    p.Fill(Shape::Box(nearSide, glowSize),
           Paint::Linear(side, Color::White().WithAlpha(0), centre, Color::White().WithAlpha(0.7f),
                         GradientEase::kQuadIn));
    p.Fill(Shape::Box(farSide, glowSize),
           Paint::Linear(edge, Color::White().WithAlpha(0), centre, Color::White().WithAlpha(0.7f),
                         GradientEase::kQuadIn));
    p.Fill(Shape::Box(centre, vertical ? Vector2{4, size.y} : Vector2{size.x, 4}), Paint(Color::White()));
    return img;
}

PixelImage Ring() {
    // A quarter of the ring around the bottom-left corner, drawn four times turned: the band stays a
    // thin line when the ring is 13 units across.
    PixelImage img = Blank(256, 256);
    Painter p(img);
    p.Fill(Shape::Ring({0, 0}, 251.5f, 254.5f), Paint(Color::White()));
    return img;
}

PixelImage Grid() {
    PixelImage img = Blank(64, 64);
    Painter p(img);
    // One cell of the grid, repeated: a cross through its middle, so the lines meet across tiles
    // without touching the sprite's edge (where filtering would fade them).
    const Color line = Color::White().WithAlpha(0.8f);
    p.Fill(Shape::Line({32, 0}, {32, 64}, 1.5f, LineCap::kButt), Paint(line));
    p.Fill(Shape::Line({0, 32}, {64, 32}, 1.5f, LineCap::kButt), Paint(line));
    return img;
}

/// Scatter for the far layers: a small fixed sequence, so the same pixels every run.
struct Scatter {
    uint32_t state;
    float Next(float lo, float hi) {
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

PixelImage FarStars() {
    PixelImage img = Blank(256, 256);
    Painter p(img);
    Scatter s{0x51A75u};
    for (int i = 0; i < 46; ++i) {
        // Kept off the tile's edge so filtering never cuts a star at a seam.
        const Vector2 at{s.Next(6, 250), s.Next(6, 250)};
        const float r = s.Next(0.8f, 2.6f);
        const float a = s.Next(0.35f, 1);
        if (r > 2) p.Glow(Shape::Circle(at, r), 3, Color::White().WithAlpha(0.35f * a));
        p.Fill(Shape::Circle(at, r), Paint(Color::White().WithAlpha(a)));
    }
    return img;
}

PixelImage FarShapes() {
    PixelImage img = Blank(256, 256);
    Painter p(img);
    Scatter s{0xC0FFEu};
    for (int i = 0; i < 7; ++i) {
        const Vector2 at{s.Next(40, 216), s.Next(40, 216)};
        const float r = s.Next(14, 34);
        const int sides = 3 + static_cast<int>(s.Next(0, 4));
        p.Stroke(Shape::RegularPolygon(at, r, sides, s.Next(0, 90)), 2.5f,
                 Paint(Color::White().WithAlpha(0.9f)));
    }
    return img;
}

PixelImage Shockwave() {
    PixelImage img = Blank(256, 256);
    Painter p(img);
    const Shape band = Shape::Ring({128, 128}, 112, 120);
    p.Glow(band, 7, Color::White().WithAlpha(0.5f));
    p.Fill(band, Paint(Color::White()));
    return img;
}

PixelImage Panel() {
    PixelImage img = Blank(96, 96);
    Painter p(img);
    const Shape box = Shape::Box({48, 48}, {92, 92}, 24);
    p.Fill(box, Paint(ArtKit::kPanel));
    p.Stroke(box, 2, Paint(ArtKit::kPanelEdge), StrokeAlign::kInside);
    return img;
}

PixelImage Pad() {
    PixelImage img = Blank(160, 160);
    Painter p(img);
    p.Fill(Shape::Circle({80, 80}, 76), Paint(ArtKit::kPlayerCyan.WithAlpha(0.12f)));
    p.Stroke(Shape::Circle({80, 80}, 74), 3, Paint(ArtKit::kPlayerCyan.WithAlpha(0.6f)));
    p.Fill(Shape::Circle({80, 80}, 22), Paint(ArtKit::kPlayerCyan.WithAlpha(0.5f)));
    return img;
}

PixelImage HomeIcon() {
    PixelImage img = Blank(96, 96);
    Painter p(img);
    // A roof over a body with a door cut into it.
    p.Fill(Shape::Polygon({{48, 86}, {88, 50}, {78, 50}, {48, 76}, {18, 50}, {8, 50}}),
           Paint(Color::White()));
    p.Fill(Shape::Polygon(
               {{20, 52}, {48, 76}, {76, 52}, {76, 10}, {57, 10}, {57, 36}, {39, 36}, {39, 10}, {20, 10}}),
           Paint(Color::White()));
    return img;
}

PixelImage StarIcon() {
    PixelImage img = Blank(96, 96);
    Painter p(img);
    p.Fill(Shape::Star({48, 46}, 44, 19, 5), Paint(Color::White()));
    return img;
}

PixelImage Coin() {
    PixelImage img = Blank(64, 64);
    Painter p(img);
    Neon(p, Shape::Circle({32, 32}, 26), ArtKit::kGold, Color::Hex(0xFFE9A8), 3, 4);
    p.Stroke(Shape::Circle({32, 32}, 17), 3, Paint(Color::Hex(0xC98A12)));
    p.Fill(Shape::Box({32, 32}, {6, 16}, 2), Paint(Color::Hex(0xC98A12)));
    return img;
}

}  // namespace

std::vector<ArtKit::NamedImage> DrawAll() {
    std::vector<ArtKit::NamedImage> all;
    all.push_back({kPlayerHull, Hull()});
    all.push_back({kPlayerHullFlash, ArtKit::Silhouette(all.back().image)});
    all.push_back({kPlayerBar, Bar()});
    all.push_back({kWall, Wall(true)});
    all.push_back({kWallHorizontal, Wall(false)});
    all.push_back({kReachRing, Ring()});
    all.push_back({kGrid, Grid()});
    all.push_back({kFarStars, FarStars()});
    all.push_back({kFarShapes, FarShapes()});
    all.push_back({kHudPanel, Panel(), kPanelSlice});
    all.push_back({kTouchPad, Pad()});
    all.push_back({kIconHome, HomeIcon()});
    all.push_back({kIconStar, StarIcon()});
    all.push_back({kCoin, Coin()});
    all.push_back({kShockwave, Shockwave()});
    return all;
}
}  // namespace BattleArt
