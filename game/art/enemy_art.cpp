/*
 * Paints the enemy side's sprites from plain shapes in code, with no image files involved. Each
 * helper fills a fresh PixelImage through a Painter, where a later call covers an earlier one, so
 * the order of the calls is part of the picture. Sprites runs the helpers and pairs each result
 * with a name, using the same name functions that are public, so a lookup by name and the drawn
 * list agree. Register hands that function to ArtRegister, while GameArt::RegisterAgain calls
 * Sprites directly.
 */
#include "game/art/enemy_art.h"

#include <array>
#include <cmath>

#include "engine/render/raster/painter.h"
#include "game/art/art_kit.h"
#include "game/art/art_register.h"

namespace {
// Both arrays are indexed by the same look. A new look needs an entry in each, since a forgotten
// one compiles and is simply zero.
constexpr std::array<unsigned, EnemyArt::kHullLooks> kHull{0xFF3B3B, 0xFF8A2A, 0xFF3DBE};
constexpr std::array<unsigned, EnemyArt::kHullLooks> kHullDark{0x6B1020, 0x6B3210, 0x5C1048};

// Hull drawn in a 128 px square, nose up, the shape widening by look.
PixelImage Hull(int look) {
    // The look indexes the colour arrays unchecked, so it must lie in 0 to kHullLooks - 1; unlike
    // HullColor, nothing wraps it here.
    PixelImage image(128, 128);
    Painter p(image);
    Color main = Color::Hex(kHull[static_cast<std::size_t>(look)]);
    Color dark = Color::Hex(kHullDark[static_cast<std::size_t>(look)]);
    Shape body;
    switch (look) {
        case 0:
            body = Shape::RegularPolygon({64, 64}, 46, 6, 90);
            break;
        case 1:
            body = Shape::Polygon({{64, 114}, {108, 70}, {94, 22}, {34, 22}, {20, 70}});
            break;
        default:
            body = Shape::Star({64, 64}, 50, 34, 4, 45);
            break;
    }
    // The glow goes first so that the body hides its inner part and only the light outside the
    // edge remains.
    p.Glow(body, 10, main.WithAlpha(0.55f));
    p.Fill(body, Paint::Radial({64, 70}, 4, main, 52, dark));
    p.Stroke(body, 4, main, StrokeAlign::kInside);
    p.Fill(Shape::Circle({64, 64}, 13), Color::Hex(0x200A10));
    p.Stroke(Shape::Circle({64, 64}, 13), 3, Color::Hex(0xFFD0A0));
    return image;
}

// Flags: stripes, crosses and discs in a palette of their own, chosen from the index.
PixelImage Flag(int index) {
    constexpr std::array<unsigned, 9> palette{0xE63946, 0xF1FAEE, 0x1D3557, 0x2A9D8F, 0xE9C46A,
                                              0xF4A261, 0x264653, 0x8D5CF6, 0x111111};
    // The offsets 0, 5 and 10 differ modulo 9, so the three colours are always distinct. Index 1
    // gives entries 7, 3 and 8. Colours repeat after nine flags, but the pattern has then moved on
    // by three: flags 1 and 10 share colours and use cases 1 and 4. A negative index would give a
    // negative remainder and read outside the palette.
    auto pick = [&](int k) { return Color::Hex(palette[static_cast<std::size_t>((index * 7 + k * 5) % 9)]); };
    PixelImage image(72, 48);
    Painter p(image);
    Color a = pick(0), b = pick(1), c = pick(2);
    Shape frame = Shape::Box({36, 24}, {72, 48}, 6);
    p.Fill(frame, a);
    switch (index % 6) {
        case 0:
            // Just the middle third is painted; the base colour shows on both sides as the outer
            // stripes.
            p.Fill(Shape::Box({36, 24}, {24, 48}), b);
            break;  // vertical tricolour
        case 1:
            p.Fill(Shape::Box({36, 24}, {72, 16}), b);
            break;  // horizontal band
        case 2:
            p.Fill(Shape::Circle({36, 24}, 12), b);
            break;  // disc
        case 3:
            p.Fill(Shape::Box({36, 24}, {72, 10}), b);  // cross
            p.Fill(Shape::Box({26, 24}, {10, 48}), b);
            break;
        case 4:
            p.Fill(Shape::Polygon({{0, 0}, {0, 48}, {30, 24}}), b);
            break;  // hoist triangle
        default:
            p.Fill(Shape::Star({36, 24}, 14, 6, 5), b);
            break;  // star
    }
    // Each of the six patterns serves three flags: 0 to 5 have no extra band, 6 to 11 get one near
    // the top (y 42) and 12 to 17 near the bottom (y 6), since y grows upwards.
    if (index >= 6) p.Fill(Shape::Box({36, index >= 12 ? 6.0f : 42.0f}, {72, 8}), c);
    p.Stroke(frame, 2, Color::Hex(0xFFFFFF, 0.6f), StrokeAlign::kInside);
    return image;
}

PixelImage Dot(int size, Color core, Color rim) {
    PixelImage image(size, size);
    Painter p(image);
    float r = size * 0.5f;
    // The gradient ends fully transparent one pixel inside the image, whatever alpha the rim came
    // with. For size 24, r is 12: the fade runs from radius 2.4 to 11, and the solid core drawn
    // over it has radius 4.2.
    p.Fill(Shape::Circle({r, r}, r - 1),
           Paint::Radial({r, r}, r * 0.2f, core, r - 1, rim.WithAlpha(0), GradientEase::kQuadOut));
    p.Fill(Shape::Circle({r, r}, r * 0.35f), core);
    return image;
}
}  // namespace

namespace EnemyArt {
Color HullColor(int look) {
    // The remainder keeps the sign of look, hence the second step: -1 gives -1, then 2. A look of
    // 4 gives 1.
    int i = ((look % kHullLooks) + kHullLooks) % kHullLooks;
    return Color::Hex(kHull[static_cast<std::size_t>(i)]);
}

std::string HullName(int look) {
    return "enemy_hull_" + std::to_string(look);
}
std::string HullFlashName(int look) {
    return HullName(look) + "_flash";
}
std::string FlagName(int flagIndex) {
    return "flag_" + std::to_string(flagIndex);
}

std::vector<ArtSprite> Sprites() {
    std::vector<ArtSprite> out;
    for (int look = 0; look < kHullLooks; ++look) {
        PixelImage hull = Hull(look);
        // The silhouette has to be taken before the next line moves the hull's pixels away.
        out.push_back({HullFlashName(look), ArtKit::Silhouette(hull)});
        out.push_back({HullName(look), std::move(hull)});
    }
    for (int flag = 0; flag < kFlagCount; ++flag) out.push_back({FlagName(flag), Flag(flag)});
    out.push_back({kShotNormal, Dot(24, Color::Hex(0xFF9A5A), Color::Hex(0xFF2A1A))});
    out.push_back({kShotBig, Dot(48, Color::Hex(0xFFB060), Color::Hex(0xFF4A00))});
    out.push_back(
        {kShotEMP, ArtKit::EMPShot(Color::Hex(0xFF3DBE, 0.6f), Color::Hex(0xFF7AD9), Color::Hex(0xFFD6F2))});
    out.push_back({kShotMissile, ArtKit::MissileShot(Color::Hex(0xFF6A00, 0.5f), Color::Hex(0xFF3B1F),
                                                     Color::Hex(0xFFC070), Color::Hex(0xB01010))});
    out.push_back({kSpark, Dot(32, Color::Hex(0xFFF2C0), Color::Hex(0xFF5A10))});
    {
        PixelImage bar(64, 12);
        Painter p(bar);
        p.Fill(Shape::Box({32, 6}, {64, 12}, 4), Color::White());
        // Both bar pieces show the same picture and differ in their pivot, the point that stays
        // put when a sprite is scaled. The first takes a copy so that the second can still move
        // the image.
        ArtSprite left{kBar, bar, {0, 0.5f}};
        ArtSprite right{kBarFlash, std::move(bar), {1, 0.5f}};
        out.push_back(std::move(left));
        out.push_back(std::move(right));
    }
    return out;
}

void Register() {
    ArtRegister::AddOnce(&Sprites);
}
}  // namespace EnemyArt
