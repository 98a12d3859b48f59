// The engine's own white shapes; colour tints them, so one image serves every colour.
#include "engine/render/raster/paint.h"
#include "engine/render/raster/painter.h"
#include "engine/render/raster/shape.h"
#include "engine/render/sprite_library.h"

namespace {

constexpr int kSize = 128;  // shapes are drawn large enough to stay smooth at their usual screen size
constexpr Vector2 kCentre{kSize / 2.0f, kSize / 2.0f};

// Hands a new image to `paint` through a Painter bound to it, then returns the image. `paint` is a
// plain function pointer, so the lambdas below cannot capture: they use constants or the width and
// height passed in.
PixelImage Draw(int width, int height, void (*paint)(Painter&, int, int)) {
    PixelImage image(width, height);
    Painter painter(image);
    paint(painter, width, height);
    return image;
}

}  // namespace

// FrameBuilder looks up "white" and "soft_circle" by name, for images and particle systems with no
// sprite of their own, so those two names must stay.
void RegisterBuiltInSprites() {
    if (SpriteLibrary::IsBuilt()) return;  // taken from the atlas cache: nothing to draw
    SpriteLibrary::Register("white", PixelImage(8, 8, Rgba8{255, 255, 255, 255}));
    SpriteLibrary::Register("circle", Draw(kSize, kSize, [](Painter& p, int, int) {
                                // A radius of 64 - 1 = 63 leaves one clear pixel at the border, so
                                // the smoothed rim is not cut off.
                                p.Fill(Shape::Circle(kCentre, kSize / 2.0f - 1), Color::White());
                            }));
    SpriteLibrary::Register("ring", Draw(kSize, kSize, [](Painter& p, int, int) {
                                // From 55 to 63 pixels: a band 8 pixels wide whose outer rim
                                // matches the circle's.
                                p.Fill(Shape::Ring(kCentre, kSize / 2.0f - 9, kSize / 2.0f - 1),
                                       Color::White());
                            }));
    SpriteLibrary::Register("soft_circle", Draw(kSize, kSize, [](Painter& p, int, int) {
                                // The full radius of 64 needs no margin, because the gradient has
                                // faded to clear where the circle meets the image edge.
                                p.Fill(Shape::Circle(kCentre, kSize / 2.0f),
                                       Paint::Radial(kCentre, 0, Color::White(), kSize / 2.0f, Color::Clear(),
                                                     GradientEase::kQuadOut));
                            }));
    SpriteLibrary::Register("rounded_box", Draw(kSize, kSize, [](Painter& p, int w, int h) {
                                p.Fill(Shape::Box(kCentre, {w - 2.0f, h - 2.0f}, 24), Color::White());
                            }));
    SpriteLibrary::Register(
        "rounded_box_outline", Draw(kSize, kSize, [](Painter& p, int w, int h) {
            // Aligned inside, the 4-pixel stroke stays within the 126 by 126 box, so the outline
            // has the same outer edge as rounded_box.
            p.Stroke(Shape::Box(kCentre, {w - 2.0f, h - 2.0f}, 24), 4, Color::White(), StrokeAlign::kInside);
        }));
    SpriteLibrary::Register("triangle", Draw(kSize, kSize, [](Painter& p, int, int) {
                                p.Fill(Shape::RegularPolygon(kCentre, kSize / 2.0f - 1, 3, 0),
                                       Color::White());
                            }));
    SpriteLibrary::Register("hexagon", Draw(kSize, kSize, [](Painter& p, int, int) {
                                p.Fill(Shape::RegularPolygon(kCentre, kSize / 2.0f - 1, 6, 90),
                                       Color::White());
                            }));
    SpriteLibrary::Register("diamond", Draw(kSize, kSize, [](Painter& p, int, int) {
                                p.Fill(Shape::RegularPolygon(kCentre, kSize / 2.0f - 1, 4, 90),
                                       Color::White());
                            }));
    SpriteLibrary::Register("star", Draw(kSize, kSize, [](Painter& p, int, int) {
                                p.Fill(Shape::Star(kCentre, kSize / 2.0f - 1, kSize / 4.5f, 5),
                                       Color::White());
                            }));
    // A bar whose pivot is its base: a growing length extends it outward.
    SpriteLibrary::Register(
        "beam",
        Draw(kSize, 32,
             [](Painter& p, int w, int h) {
                 // The box fills the whole 128-pixel width, so the bar starts exactly at the pivot
                 // on its left edge. Its height is 32 - 8 = 24, leaving 4 clear rows above and
                 // below.
                 p.Fill(Shape::Box({w / 2.0f, h / 2.0f}, {w - 0.0f, h - 8.0f}, 12), Color::White());
             }),
        {0, 0.5f});
}
