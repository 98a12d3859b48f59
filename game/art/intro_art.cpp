/*
 * Draws the guide's hand in a resting and a pressed frame from one function, so both share the
 * same layout and can be swapped in place. The frames differ by a 6-pixel drop and a ring around
 * the touch point.
 */
#include "game/art/intro_art.h"

namespace IntroArt {
namespace {
constexpr int kSize = 160;
const Color kOutline = ArtKit::kNavy.WithAlpha(0.9f);
const Color kSkin = Color::White();
const Color kShade = Color::Hex(0xD6DEF2);

// A hand seen from the back, index finger pointing up to (80, 134); `pressed` bends the other
// fingers a little lower and draws a ring where the fingertip touches.
PixelImage Hand(bool pressed) {
    PixelImage img = ArtKit::Blank(kSize, kSize);
    Painter p(img);
    const float drop = pressed ? 6 : 0;
    if (pressed) {
        // Drawn before the hand, so the finger covers the ring's lower part. The centre (80, 134)
        // matches kFingertip: 0.5 and 0.84 of 160 give 80 and about 134.
        p.Stroke(Shape::Circle({80, 134}, 18), 5, Paint(ArtKit::kPlayerCyan.WithAlpha(0.9f)));
        p.Glow(Shape::Circle({80, 134}, 18), 6, ArtKit::kPlayerCyan.WithAlpha(0.35f));
    }
    // Only the finger's upper end takes the drop, from y 128 to 122; its base stays at 80, so the
    // finger looks shorter when pressed.
    const Shape finger = Shape::Line({80, 128 - drop}, {80, 80}, 22);
    const Shape palm = Shape::Box({86, 56 - drop}, {64, 70}, 22);
    const Shape thumb = Shape::Line({56, 62 - drop}, {36, 90 - drop}, 18);
    const Shape knuckles[] = {Shape::Line({98, 88 - drop}, {98, 74 - drop}, 20),
                              Shape::Line({116, 80 - drop}, {116, 62 - drop}, 18)};
    const Shape cuff = Shape::Box({88, 14 - drop}, {52, 18}, 6);
    // All the grown shapes are filled before any inner colour. Outlining and filling part by part
    // would leave dark lines where the palm, fingers and cuff overlap.
    for (const Shape* s : {&finger, &palm, &thumb, &knuckles[0], &knuckles[1], &cuff})
        p.Fill(s->Grow(4), Paint(kOutline));
    p.Fill(palm, Paint(kSkin));
    p.Fill(thumb, Paint(kSkin));
    for (const Shape& k : knuckles) p.Fill(k, Paint(kShade));
    // Comes after the knuckles, because the first one starts at x 88 and the finger reaches x 91.
    p.Fill(finger, Paint(kSkin));
    p.Fill(cuff, Paint(ArtKit::kPlayerCyan));
    return img;
}
}  // namespace

std::vector<ArtKit::NamedImage> DrawAll() {
    std::vector<ArtKit::NamedImage> all;
    all.push_back({kHandRest, Hand(false)});
    all.push_back({kHandPress, Hand(true)});
    return all;
}
}  // namespace IntroArt
