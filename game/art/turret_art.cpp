#include "game/art/turret_art.h"

#include "engine/render/raster/painter.h"
#include "game/art/art_kit.h"
#include "game/art/art_register.h"
#include "game/weapons/turret_type.h"

namespace {
// Each turret is drawn in a 96 px square, barrels pointing up: the outward direction of its slot.
constexpr Vector2 kC{48, 40};
const Color kBase = Color::Hex(0xE8F4FF);
const Color kShade = Color::Hex(0x8AA4B8);
const Color kAccent = Color::Hex(0x2FE6FF);

void Barrel(Painter& p, Vector2 from, Vector2 to, float width) {
    p.Fill(Shape::Line(from, to, width, LineCap::kButt), kShade);
    p.Fill(Shape::Line(from, to, width * 0.5f, LineCap::kButt), kBase);
}

void Base(Painter& p, const Shape& shape) {
    p.Fill(shape, Paint::Radial(kC, 4, kBase, 30, kShade));
    p.Stroke(shape, 3, kAccent, StrokeAlign::kInside);
}

}  // namespace

void TurretArt::DrawTurret(Painter& p, int type) {
    switch (type) {
        case TurretType::kSingle:
            Barrel(p, kC, {48, 88}, 12);
            Base(p, Shape::Circle(kC, 22));
            break;
        case TurretType::kDual:
            Barrel(p, {38, 40}, {38, 88}, 10);
            Barrel(p, {58, 40}, {58, 88}, 10);
            Base(p, Shape::Box(kC, {48, 40}, 10));
            break;
        case TurretType::kLazor:
            p.Fill(Shape::Line(kC, {48, 90}, 8), kAccent);
            Base(p, Shape::RegularPolygon(kC, 24, 3, 90));
            break;
        case TurretType::kStayLazor:
            p.Glow(Shape::Line(kC, {48, 90}, 10), 6, kAccent.WithAlpha(0.6f));
            p.Fill(Shape::Line(kC, {48, 90}, 10), kBase);
            Base(p, Shape::RegularPolygon(kC, 24, 6, 90));
            p.Fill(Shape::Circle(kC, 8), kAccent);
            break;
        case TurretType::kLazorDual:
            p.Fill(Shape::Line({36, 40}, {36, 90}, 6), kAccent);
            p.Fill(Shape::Line({60, 40}, {60, 90}, 6), kAccent);
            Base(p, Shape::Box(kC, {50, 34}, 6));
            break;
        case TurretType::kSaw:
            p.Fill(Shape::Star({48, 60}, 34, 24, 10, 90), kShade);
            p.Fill(Shape::Circle({48, 60}, 20), kBase);
            Base(p, Shape::Circle(kC, 14));
            break;
        case TurretType::kTriple:
            Barrel(p, kC, {24, 86}, 9);
            Barrel(p, kC, {72, 86}, 9);
            Barrel(p, kC, {48, 92}, 9);
            Base(p, Shape::RegularPolygon(kC, 24, 5, 90));
            break;
        case TurretType::kEMP:
            Barrel(p, kC, {48, 82}, 14);
            p.Fill(Shape::Ring({48, 80}, 8, 13), kAccent);
            Base(p, Shape::Circle(kC, 22));
            p.Fill(Shape::Star(kC, 12, 5, 4, 90), kAccent);
            break;
        case TurretType::kMissile:
            Base(p, Shape::Box({48, 48}, {56, 60}, 8));
            p.Fill(Shape::Box({36, 50}, {12, 40}, 5), Color::Hex(0x16202E));
            p.Fill(Shape::Box({60, 50}, {12, 40}, 5), Color::Hex(0x16202E));
            break;
        default:  // heavy gun
            Barrel(p, kC, {48, 92}, 22);
            Base(p, Shape::Circle(kC, 30));
            p.Fill(Shape::Circle(kC, 10), kAccent);
            break;
    }
}

void TurretArt::DrawSawBlade(Painter& p, Vector2 centre, float radius) {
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
        out.push_back({TurretName(type), Turret(type), {0.5f, 40.0f / 96}});
    out.push_back({kShotNormal, Glowing(24, Color::Hex(0xE0FFFF), Color::Hex(0x2FE6FF))});
    out.push_back({kShotBig, Glowing(56, Color::Hex(0xF0FFFF), Color::Hex(0x2FB8FF))});
    out.push_back({kShotEMP, ArtKit::EMPShot(Color::Hex(0x7AF0FF, 0.6f), Color::Hex(0xBFF8FF), Color::White())});
    out.push_back({kShotMissile, ArtKit::MissileShot(Color::Hex(0x2FE6FF, 0.5f), Color::Hex(0x7FA8C0),
                                                     Color::White(), Color::Hex(0x2FE6FF))});
    out.push_back({kMuzzle, Glowing(24, Color::White(), Color::Hex(0x9FF6FF))});
    {
        PixelImage blade(64, 64);
        Painter p(blade);
        DrawSawBlade(p, {32, 32}, 31);
        out.push_back({kSawBlade, std::move(blade)});
    }
    // Beams: a white-hot core fading out to the side's glow colour; pivot at the base.
    const auto beamArt = [&out](const char* name, Color glow) {
        PixelImage beam(16, 64);
        Painter p(beam);
        p.Fill(Shape::Box({8, 32}, {16, 64}, 0), Paint::Linear({0, 32}, glow.WithAlpha(0), {8, 32}, Color::White()));
        p.Fill(Shape::Box({12, 32}, {8, 64}, 0), Paint::Linear({8, 32}, Color::White(), {16, 32}, glow.WithAlpha(0)));
        out.push_back({name, std::move(beam), {0.5f, 0}});
    };
    beamArt(kBeam, Color::Hex(0x2FE6FF));
    beamArt(kEnemyBeam, Color::Hex(0xFF3B30));
    return out;
}

void Register() {
    ArtRegister::AddOnce(&Sprites);
}
}  // namespace TurretArt
