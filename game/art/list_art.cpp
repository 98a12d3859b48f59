/*
 * Draws one preview for each turret kind and a set of icons for the turret lists. The previews
 * reuse TurretArt's drawing code, moved and scaled by the painter's transform, so they follow
 * changes to the battle art. The icons are plain shapes on 64-pixel images. DrawAll pairs each
 * image with its name.
 */
#include "game/art/list_art.h"

#include <cmath>

#include "engine/render/raster/paint.h"
#include "game/art/turret_art.h"
#include "game/config/turret_geometry.h"
#include "game/saved/turret_type.h"

namespace ListArt {
namespace {
using ArtKit::Blank;

constexpr int kPreviewSide = 160;

/// Where the turret's own 96-unit square lands in the preview: the point of it shown at the centre
/// and the scale. The saw's blade sits above its square, so that preview is drawn smaller and lower.
struct PreviewFrame {
    Vector2 centre;
    float scale;
};

// At the usual scale of 1.35 a blade of radius 30 centred at y 96 would reach about y 174 in the
// 160-pixel image. The saw's own frame puts that top near y 139.
PreviewFrame FrameOf(int type) {
    if (type == TurretType::kSaw) return {{48, 70}, 1.05f};
    return {{48, 56}, 1.35f};
}

PixelImage Preview(int type) {
    PixelImage img = Blank(kPreviewSide, kPreviewSide);
    Painter p(img);
    const Vector2 mid{kPreviewSide / 2.0f, kPreviewSide / 2.0f};
    // Painted before the transform is set, so its radius of 76 is in preview pixels and is the
    // same for every turret.
    p.Fill(Shape::Circle(mid, 76), Paint::Radial(mid, 10, ArtKit::kPlayerCyan.WithAlpha(0.28f), 76,
                                                 ArtKit::kPlayerCyan.WithAlpha(0), GradientEase::kQuadOut));
    const PreviewFrame frame = FrameOf(type);
    // The offset brings frame.centre to the middle of the image. For an ordinary turret it is 80 -
    // 48 * 1.35 = 15.2 across and 80 - 56 * 1.35 = 4.4 up, so its square covers x 15.2 to 144.8.
    p.SetTransform({mid.x - frame.centre.x * frame.scale, mid.y - frame.centre.y * frame.scale}, frame.scale);
    if (type == TurretType::kSaw) {
        const std::vector<Vector2>& blade = TurretGeometry::Of(type).muzzles;
        // The blade comes first so that the mount is drawn over it. Its position is the saw's
        // first muzzle, or (48, 96) if the geometry lists none. The radius is in turret units and
        // is scaled with the rest.
        TurretArt::DrawSawBlade(p, blade.empty() ? Vector2{48, 96} : blade[0], 30);
    }
    TurretArt::DrawTurret(p, type);
    return img;
}

PixelImage Wrench() {
    PixelImage img = Blank(64, 64);
    Painter p(img);
    p.Fill(Shape::Line({18, 16}, {42, 40}, 10), Color::White());
    p.Fill(Shape::Circle({44, 42}, 13), Color::White());
    p.SetBlendMode(BlendMode::kErase);
    // Cuts the jaw. Along the handle's line the box runs from about 3.5 to 13.5 pixels beyond the
    // head's centre, past its radius of 13, so the mouth is open at the end. It is 18 wide in a
    // 26-wide head, which leaves a prong on either side.
    p.Fill(Shape::Box({50, 48}, {10, 18}, 2, 45), Color::White());
    return img;
}

PixelImage Cart() {
    PixelImage img = Blank(64, 64);
    Painter p(img);
    p.Fill(Shape::Line({6, 52}, {14, 52}, 5), Color::White());
    p.Fill(Shape::Polygon({{14, 50}, {58, 50}, {52, 26}, {20, 26}}), Color::White());
    p.Fill(Shape::Line({20, 26}, {22, 18}, 4), Color::White());
    p.Fill(Shape::Circle({24, 11}, 5), Color::White());
    p.Fill(Shape::Circle({48, 11}, 5), Color::White());
    return img;
}

PixelImage PriceTag() {
    PixelImage img = Blank(64, 64);
    Painter p(img);
    // A shop's price tag, its point to the upper left, with the hole for its string.
    const Vector2 c{34, 30};
    // The tag is laid out lying flat with its point to the left, then turned about c: (-30, 0)
    // lands at about (12.8, 51.2). The far corners come within half a pixel of the image's edges,
    // so a larger tag would be clipped.
    const auto at = [&](Vector2 v) { return c + Mathf::Rotate(v, -45); };
    p.Fill(Shape::Polygon({at({-30, 0}), at({-14, 16}), at({26, 16}), at({26, -16}), at({-14, -16})}),
           Color::White());
    p.SetBlendMode(BlendMode::kErase);
    p.Fill(Shape::Circle(at({-14, 0}), 5), Color::White());
    return img;
}

PixelImage Swap() {
    PixelImage img = Blank(64, 64);
    Painter p(img);
    p.Fill(Shape::Line({10, 42}, {46, 42}, 6, LineCap::kButt), Color::White());
    p.Fill(Shape::Polygon({{44, 54}, {58, 42}, {44, 30}}), Color::White());
    // The lower arrow is the upper one given a half turn about (32, 31); a change to one needs the
    // mirrored change in the other.
    p.Fill(Shape::Line({54, 20}, {18, 20}, 6, LineCap::kButt), Color::White());
    p.Fill(Shape::Polygon({{20, 32}, {6, 20}, {20, 8}}), Color::White());
    return img;
}

PixelImage Shield() {
    PixelImage img = Blank(64, 64);
    Painter p(img);
    const Shape shield = Shape::Polygon({{32, 60}, {56, 50}, {52, 24}, {32, 4}, {12, 24}, {8, 50}});
    p.Fill(shield, Color::White());
    // The cross is painted in navy, not erased, so the background does not show through it.
    p.Fill(Shape::Box({32, 34}, {6, 24}, 1), ArtKit::kNavy);
    p.Fill(Shape::Box({32, 34}, {24, 6}, 1), ArtKit::kNavy);
    return img;
}

PixelImage Assist() {
    PixelImage img = Blank(64, 64);
    Painter p(img);
    p.Stroke(Shape::Circle({32, 32}, 24), 4, Color::White());
    for (int i = 0; i < 4; ++i) {
        const float a = (45 + 90 * static_cast<float>(i)) * kDeg2Rad;
        // The dots sit on the ring's own radius at 45, 135, 225 and 315 degrees; the first is at
        // about (49, 49).
        p.Fill(Shape::Circle({32 + 24 * std::cos(a), 32 + 24 * std::sin(a)}, 6), Color::White());
    }
    p.Fill(Shape::Circle({32, 32}, 10), Color::White());
    return img;
}
}  // namespace

std::string PreviewName(int turretType) {
    return "turret_preview_" + std::to_string(turretType);
}

std::vector<ArtKit::NamedImage> DrawAll() {
    std::vector<ArtKit::NamedImage> all;
    for (int type = 0; type < TurretType::kCount; ++type) all.push_back({PreviewName(type), Preview(type)});
    all.push_back({kIconUpgrade, Wrench()});
    all.push_back({kIconStore, Cart()});
    all.push_back({kIconSell, PriceTag()});
    all.push_back({kIconChange, Swap()});
    all.push_back({kIconShipHP, Shield()});
    all.push_back({kIconAssist, Assist()});
    return all;
}
}  // namespace ListArt
