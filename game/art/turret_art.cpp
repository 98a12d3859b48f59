/*
 * Draws the player's turrets, shots, saw blade and muzzle flash, and the beams of both sides.
 * DrawTurret and DrawSawBlade paint into a painter supplied by the caller, so the battle sprites
 * and the hangar previews share them. Positions of barrels and beams come from TurretGeometry,
 * which keeps the picture in line with where shots appear. Sprites collects everything with names
 * and pivots, and Register passes that function to ArtRegister.
 */
#include "game/art/turret_art.h"

#include "engine/render/raster/painter.h"
#include "game/art/art_kit.h"
#include "game/art/art_register.h"
#include "game/config/turret_geometry.h"
#include "game/saved/turret_type.h"

namespace {
// Each turret is drawn in a 96 px square, barrels pointing up: the outward direction of its slot.
// Barrels, beams and muzzles sit where the kind's geometry puts them.
const Color kBase = Color::Hex(0xE8F4FF);
const Color kShade = Color::Hex(0x8AA4B8);
const Color kAccent = Color::Hex(0x2FE6FF);

// Paints the full width in shade, then half of it in the light colour, so a width of 12 shows a
// 6-wide core with 3 of shade on either side. The butt caps make the barrel end exactly at the
// given point.
void Barrel(Painter& p, Vector2 from, Vector2 to, float width) {
    p.Fill(Shape::Line(from, to, width, LineCap::kButt), kShade);
    p.Fill(Shape::Line(from, to, width * 0.5f, LineCap::kButt), kBase);
}

// The gradient is centred on the turret's centre, not on the shape's, so the highlight stays at
// the mount. The accent edge is stroked inside and does not enlarge the shape.
void Base(Painter& p, const Shape& shape, Vector2 kC) {
    p.Fill(shape, Paint::Radial(kC, 4, kBase, 30, kShade));
    p.Stroke(shape, 3, kAccent, StrokeAlign::kInside);
}

}  // namespace

// Paints one turret in its 96-unit square, using whatever transform the painter already has. In
// most kinds the barrels or beams come first and the body last, to hide their roots. The first
// muzzle or beam base is read without a check, so the geometry of a kind that uses it must list at
// least one.
void TurretArt::DrawTurret(Painter& p, int type) {
    const TurretGeometry& g = TurretGeometry::Of(type);
    const Vector2 kC = g.centre;
    // Hides the function of the same name so that the cases need to pass only a shape; the painter
    // and centre are filled in.
    const auto Base = [&p, kC](const Shape& shape) { ::Base(p, shape, kC); };
    // A number that names no kind draws as the heavy gun.
    switch (TurretType::KindOf(type).value_or(TurretKind::Big)) {
        case TurretKind::Single:
            Barrel(p, kC, g.muzzles[0], 12);
            Base(Shape::Circle(kC, 22));
            break;
        case TurretKind::Dual:
            // Each barrel starts at its own muzzle's x, so the barrels stay parallel. The triple
            // turret below starts them all at the centre instead, which fans them out.
            for (Vector2 muzzle : g.muzzles) Barrel(p, {muzzle.x, kC.y}, muzzle, 10);
            Base(Shape::Box(kC, {48, 40}, 10));
            break;
        case TurretKind::Lazor:
            p.Fill(Shape::Line(kC, g.beamBases[0], 8), kAccent);
            Base(Shape::RegularPolygon(kC, 24, 3, 90));
            break;
        case TurretKind::StayLazor:
            // The glow goes down before the beam, so the light core stays crisp on top of it.
            p.Glow(Shape::Line(kC, g.beamBases[0], 10), 6, kAccent.WithAlpha(0.6f));
            p.Fill(Shape::Line(kC, g.beamBases[0], 10), kBase);
            Base(Shape::RegularPolygon(kC, 24, 6, 90));
            p.Fill(Shape::Circle(kC, 8), kAccent);
            break;
        case TurretKind::LazorDual:
            for (Vector2 base : g.beamBases) p.Fill(Shape::Line({base.x, kC.y}, base, 6), kAccent);
            Base(Shape::Box(kC, {50, 34}, 6));
            break;
        case TurretKind::Saw:
            // A drawn blade on the mount; the spinning blade itself sits further out, at the muzzle.
            p.Fill(Shape::Star({48, 60}, 34, 24, 10, 90), kShade);
            p.Fill(Shape::Circle({48, 60}, 20), kBase);
            Base(Shape::Circle(kC, 14));
            break;
        case TurretKind::Triple:
            for (Vector2 muzzle : g.muzzles) Barrel(p, kC, muzzle, 9);
            Base(Shape::RegularPolygon(kC, 24, 5, 90));
            break;
        case TurretKind::EMP: {
            // The barrel ends just short of the muzzle, inside the emitter ring around it.
            const Vector2 muzzle = g.muzzles[0];
            // The barrel is 14 wide, 7 on either side, and fits within the ring's inner radius of
            // 8.
            Barrel(p, kC, {muzzle.x, muzzle.y - 2}, 14);
            p.Fill(Shape::Ring({muzzle.x, muzzle.y - 4}, 8, 13), kAccent);
            Base(Shape::Circle(kC, 22));
            p.Fill(Shape::Star(kC, 12, 5, 4, 90), kAccent);
            break;
        }
        case TurretKind::Missile:
            ::Base(p, Shape::Box({48, 48}, {56, 60}, 8), kC);
            // The two dark tubes are 12 either side of x 48, the body's fixed middle. Neither body
            // nor tubes follow the geometry's centre; only the body's gradient does.
            p.Fill(Shape::Box({36, 50}, {12, 40}, 5), Color::Hex(0x16202E));
            p.Fill(Shape::Box({60, 50}, {12, 40}, 5), Color::Hex(0x16202E));
            break;
        case TurretKind::Big:
            Barrel(p, kC, g.muzzles[0], 22);
            Base(Shape::Circle(kC, 30));
            p.Fill(Shape::Circle(kC, 10), kAccent);
            break;
    }
}

// Works at any radius by keeping the proportions of a blade of radius 31, whose notches reach in
// to 22 and whose hole is 6. At radius 30 these become about 21.3 and 5.8. The hole erases
// whatever the image already holds there, so paint the blade before anything that must show
// through it. The painter is left in normal blending, whatever mode it had before.
void TurretArt::DrawSawBlade(Painter& p, Vector2 centre, float radius) {
    // The product is evaluated from the left in floating point; 22 / 31 on its own would be
    // integer division and give 0.
    p.Fill(Shape::Star(centre, radius, radius * 22 / 31, 12), Color::White());
    p.SetBlendMode(BlendMode::kErase);
    p.Fill(Shape::Circle(centre, radius * 6 / 31), Color::White());
    p.SetBlendMode(BlendMode::kOver);
}

namespace {
PixelImage Turret(int type) {
    PixelImage image(96, 96);
    Painter p(image);
    TurretArt::DrawTurret(p, type);
    return image;
}

// Makes a round shot that fades to nothing one pixel inside the image's edge, so the glow is not
// cut off square. For size 24 the radius r is 12: the colour fades from radius 3 to 11, and a
// white centre of radius 3.6 covers the start of the fade.
PixelImage Glowing(int size, Color core, Color glow) {
    PixelImage image(size, size);
    Painter p(image);
    float r = size * 0.5f;
    p.Fill(Shape::Circle({r, r}, r - 1),
           Paint::Radial({r, r}, r * 0.25f, core, r - 1, glow.WithAlpha(0), GradientEase::kQuadOut));
    p.Fill(Shape::Circle({r, r}, r * 0.3f), Color::White());
    return image;
}
}  // namespace

namespace TurretArt {
std::string TurretName(int turretType) {
    return "turret_" + std::to_string(turretType);
}

std::vector<ArtSprite> Sprites() {
    std::vector<ArtSprite> out;
    for (int type = 0; type < TurretType::kCount; ++type)
        out.push_back({TurretName(type),
                       Turret(type),
                       {TurretGeometry::Of(type).centre.x / 96, TurretGeometry::Of(type).centre.y / 96}});
    out.push_back({kShotNormal, Glowing(24, Color::Hex(0xE0FFFF), Color::Hex(0x2FE6FF))});
    out.push_back({kShotBig, Glowing(56, Color::Hex(0xF0FFFF), Color::Hex(0x2FB8FF))});
    out.push_back(
        {kShotEMP, ArtKit::EMPShot(Color::Hex(0x7AF0FF, 0.6f), Color::Hex(0xBFF8FF), Color::White())});
    out.push_back({kShotMissile, ArtKit::MissileShot(Color::Hex(0x2FE6FF, 0.5f), Color::Hex(0x7FA8C0),
                                                     Color::White(), Color::Hex(0x2FE6FF))});
    out.push_back({kMuzzle, Glowing(24, Color::White(), ArtKit::kEmpIce)});
    {
        PixelImage blade(64, 64);
        Painter p(blade);
        // Radius 31 in a 64-pixel image leaves one clear pixel around the teeth.
        DrawSawBlade(p, {32, 32}, 31);
        out.push_back({kSawBlade, std::move(blade)});
    }
    // Beams: a white-hot core fading out to the side's glow colour; pivot at the base.
    const auto beamArt = [&out](const char* name, Color glow) {
        PixelImage beam(16, 64);
        Painter p(beam);
        p.Fill(Shape::Box({8, 32}, {16, 64}, 0),
               Paint::Linear({0, 32}, glow.WithAlpha(0), {8, 32}, Color::White()));
        p.Fill(Shape::Box({12, 32}, {8, 64}, 0),
               Paint::Linear({8, 32}, Color::White(), {16, 32}, glow.WithAlpha(0)));
        // The pivot is the middle of the bottom edge, so lengthening the beam moves only its far
        // end. The colours change only across the width, so stretching along the length does not
        // alter them.
        out.push_back({name, std::move(beam), {0.5f, 0}});
    };
    beamArt(kBeam, Color::Hex(0x2FE6FF));
    {
        // The enemies' beam reads as red energy: a red body with only a thin hot-pink core.
        const Color red = Color::Hex(0xFF2A2A), hot = Color::Hex(0xFFA090);
        PixelImage beam(16, 64);
        Painter p(beam);
        // The four strips lie side by side, at x 0 to 6, 10 to 16, 6 to 8 and 8 to 10, and
        // neighbours meet in the same colour: red at 6 and 10, hot at 8. Moving an edge means
        // moving the matching gradient ends as well, or a visible seam appears.
        p.Fill(Shape::Box({3, 32}, {6, 64}, 0), Paint::Linear({0, 32}, red.WithAlpha(0), {6, 32}, red));
        p.Fill(Shape::Box({13, 32}, {6, 64}, 0), Paint::Linear({10, 32}, red, {16, 32}, red.WithAlpha(0)));
        p.Fill(Shape::Box({7, 32}, {2, 64}, 0), Paint::Linear({6, 32}, red, {8, 32}, hot));
        p.Fill(Shape::Box({9, 32}, {2, 64}, 0), Paint::Linear({8, 32}, hot, {10, 32}, red));
        out.push_back({kEnemyBeam, std::move(beam), {0.5f, 0}});
    }
    return out;
}

// Passes the function itself and not a finished list, so no sprite is drawn here. To add the
// sprites again after a reset, GameArt calls Sprites directly.
void Register() {
    ArtRegister::AddOnce(&Sprites);
}
}  // namespace TurretArt
