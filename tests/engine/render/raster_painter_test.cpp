/*
 * Draws shapes into small images and checks the pixels against geometry worked out by hand. A
 * Painter wraps a PixelImage and writes into it, so tests read results either from the image by
 * row or through ColorAt in the painter's own coordinates. Many sample points are kept clear of
 * the edges, where coverage is all or nothing and exact comparison works; edge pixels and summed
 * areas get a tolerance. Later tests cover strokes, gradients, glows, blending, transforms and
 * input that must draw nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/raster/painter.h"

namespace {
constexpr int kSize = 64;

// Painter space is y up from the bottom-left corner; these read it back without thinking in rows.
float AlphaAt(const Painter& painter, Vector2 point) {
    // Image rows count down from the top, so with 64 rows a painter height of 32.5 lies in row 63
    // - 32 = 31.
    return painter.ColorAt(point).a;
}

float TotalCoverage(const PixelImage& image) {
    float sum = 0;
    // Starts at the first alpha byte and steps over whole RGBA pixels. A full pixel adds 1 and a
    // half-covered one about 0.5, so the sum is an area in pixels as long as the paint is opaque.
    for (size_t i = 3; i < image.Data().size(); i += 4) sum += image.Data()[i] / 255.0f;
    return sum;
}

// Starts from a new transparent image each time, so the coverage measured afterwards comes from
// this one shape.
PixelImage Draw(const Shape& shape, Color color = Color::White()) {
    PixelImage image(kSize, kSize);
    Painter painter(image);
    painter.Fill(shape, color);
    return image;
}
}  // namespace

TEST(RasterPainter, CircleIsSolidInsideEmptyOutsideAndPartialOnTheEdge) {
    PixelImage image(kSize, kSize);
    Painter painter(image);
    // Centred on a pixel centre, so pixel (52, 31) is cut in half by the edge.
    painter.Fill(Shape::Circle({32.5f, 32.5f}, 20), Color(1, 0.5f, 0));

    // The half-strength green is 0.5 x 255 = 127.5, which rounds up to 128.
    EXPECT_EQ(image.GetPixel(32, 31), (Rgba8{255, 128, 0, 255}));
    EXPECT_EQ(image.GetPixel(55, 31).a, 0);
    EXPECT_EQ(image.GetPixel(0, 0).a, 0);
    Rgba8 edge = image.GetPixel(52, 31);
    // The edge at x = 52.5 leaves about half of the pixel covered, so alpha should be near 128;
    // the range leaves room for the approximation of the curve.
    EXPECT_GT(edge.a, 100);
    EXPECT_LT(edge.a, 155);
    // Straight alpha: a partly covered pixel keeps the full colour.
    EXPECT_EQ(edge.r, 255);
    EXPECT_EQ(edge.g, 128);
}

// Summed coverage must equal the true area: anti-aliasing neither grows nor shrinks shapes, whatever
// their size, including lines thinner than a pixel.
TEST(RasterPainter, CoverageAddsUpToTheShapesArea) {
    struct Case {
        std::string name;
        Shape shape;
        float area;
    };
    const float pi = kPi;
    // The areas follow from plain geometry. A corner of radius r removes (4 - pi) x r x r over the
    // four corners. The line from (10, 10) to (50, 40) is 50 long, and its round caps add one
    // circle of radius 3. An outline of 2 is centred on the edge: pi x (21 x 21 - 19 x 19) equals
    // 2 x pi x 20 x 2.
    std::vector<Case> cases = {
        {"circle", Shape::Circle({31.3f, 30.8f}, 20), pi * 400},
        {"small circle", Shape::Circle({10.2f, 10.7f}, 1.5f), pi * 2.25f},
        {"ring", Shape::Ring({32, 32}, 10, 25), pi * (625 - 100)},
        {"box", Shape::Box({32, 32}, {30, 20}), 600},
        {"rounded box", Shape::Box({32, 32}, {30, 20}, 5), 600 - (4 - pi) * 25},
        {"turned box", Shape::Box({32, 32}, {30, 20}, 0, 33), 600},
        {"capsule", Shape::Line({10, 10}, {50, 40}, 6), 50 * 6 + pi * 9},
        {"hairline", Shape::Line({10, 10}, {50, 40}, 0.3f, LineCap::kButt), 50 * 0.3f},
        {"triangle", Shape::Polygon({{5, 5}, {60, 5}, {5, 50}}), 55 * 45 / 2.0f},
        {"hexagon", Shape::RegularPolygon({32, 32}, 25, 6, 0), 1.5f * std::sqrt(3.0f) * 625},
        {"outlined circle", Shape::Circle({32, 32}, 20).Outline(2), 2 * pi * 20 * 2},
        {"grown box", Shape::Box({32, 32}, {20, 20}).Grow(3), 26 * 26 - (4 - pi) * 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One percent covers large shapes, and the fixed 0.3 covers rounding on small ones: the
        // hairline's area of 15 may be off by 0.45.
        EXPECT_NEAR(TotalCoverage(Draw(c.shape)), c.area, c.area * 0.01f + 0.3f);
    }
}

TEST(RasterPainter, RingHoleStaysEmpty) {
    PixelImage image(kSize, kSize);
    Painter painter(image);
    painter.Fill(Shape::Ring({32, 32}, 12, 20), Color::White());
    EXPECT_EQ(AlphaAt(painter, {32, 32}), 0);
    // The samples stay more than a pixel away from the radii 12 and 20, so no partly covered pixel
    // can upset the exact comparison.
    EXPECT_EQ(AlphaAt(painter, {32 + 10.5f, 32}), 0);
    EXPECT_EQ(AlphaAt(painter, {32, 32 + 16}), 1);
    EXPECT_EQ(AlphaAt(painter, {32 - 16, 32}), 1);
    EXPECT_EQ(AlphaAt(painter, {32 + 21.5f, 32}), 0);
}

TEST(RasterPainter, PolygonCornersLieWhereAsked) {
    PixelImage image(kSize, kSize);
    Painter painter(image);
    Vector2 center(32, 32);
    // Four sides, first corner at 0 degrees: a diamond with corners on the axes.
    painter.Fill(Shape::RegularPolygon(center, 24, 4, 0), Color::White());
    for (Vector2 direction : {Vector2(1, 0), Vector2(0, 1), Vector2(-1, 0), Vector2(0, -1)}) {
        EXPECT_EQ(AlphaAt(painter, center + direction * 21), 1) << direction.x << "," << direction.y;
        EXPECT_EQ(AlphaAt(painter, center + direction * 26), 0) << direction.x << "," << direction.y;
    }
    // The diamond leaves the corners of its bounding box empty.
    EXPECT_EQ(AlphaAt(painter, center + Vector2(14, 14)), 0);
    // The diamond holds the points where |x| + |y| is at most 24: an offset of (10, 10) gives 20
    // and is inside, while (14, 14) gives 28 and is outside.
    EXPECT_EQ(AlphaAt(painter, center + Vector2(10, 10)), 1);
}

TEST(RasterPainter, ConcavePolygonLeavesItsNotchEmpty) {
    PixelImage image(kSize, kSize);
    Painter painter(image);
    // An L: the top-right quarter is cut away.
    painter.Fill(Shape::Polygon({{8, 8}, {56, 8}, {56, 32}, {32, 32}, {32, 56}, {8, 56}}), Color::White());
    // The notch lies within the outline's bounding box and its convex hull, so filling either of
    // those would be caught here.
    EXPECT_EQ(AlphaAt(painter, {44, 44}), 0);
    EXPECT_EQ(AlphaAt(painter, {44, 20}), 1);
    EXPECT_EQ(AlphaAt(painter, {20, 44}), 1);
}

TEST(RasterPainter, RoundedBoxCutsItsCornersOnly) {
    PixelImage sharp(kSize, kSize), round(kSize, kSize);
    Painter sharpPainter(sharp), roundPainter(round);
    Shape sharpBox = Shape::Box({32, 32}, {40, 30});
    Shape roundBox = Shape::Box({32, 32}, {40, 30}, 10);
    sharpPainter.Fill(sharpBox, Color::White());
    roundPainter.Fill(roundBox, Color::White());
    Vector2 corner(12.5f, 17.5f);  // the pixel in the box's bottom-left corner
    EXPECT_EQ(AlphaAt(sharpPainter, corner), 1);
    // The corner arc is centred at (22, 27) with radius 10, and this pixel's centre is about 13.4
    // away, so it gets no coverage at all.
    EXPECT_EQ(AlphaAt(roundPainter, corner), 0);
    EXPECT_EQ(AlphaAt(roundPainter, {32, 17.5f}), 1);  // the middle of the bottom edge is untouched
    EXPECT_EQ(AlphaAt(roundPainter, {12.5f, 32}), 1);
}

TEST(RasterPainter, StrokeAlignmentKeepsTheBandOnTheChosenSide) {
    Shape box = Shape::Box({32, 32}, {40, 40});  // edges at 12 and 52
    struct Case {
        StrokeAlign align;
        float insideEdge, outsideEdge;  // alpha just inside / just outside the left edge
    };
    // The left edge is at x = 12 and the stroke is 4 wide, so the band runs from 12 to 16 inside,
    // 8 to 12 outside, and 10 to 14 when centred.
    for (Case c : {Case{StrokeAlign::kInside, 1, 0}, Case{StrokeAlign::kOutside, 0, 1},
                   Case{StrokeAlign::kCenter, 1, 1}}) {
        PixelImage image(kSize, kSize);
        Painter painter(image);
        painter.Stroke(box, 4, Color::White(), c.align);
        SCOPED_TRACE(static_cast<int>(c.align));
        EXPECT_EQ(AlphaAt(painter, {12.5f, 32}), c.insideEdge);
        EXPECT_EQ(AlphaAt(painter, {11.5f, 32}), c.outsideEdge);
        EXPECT_EQ(AlphaAt(painter, {32, 32}), 0);  // an outline, not a fill
    }
}

TEST(RasterPainter, LinearGradientRunsFromFirstToSecondColour) {
    PixelImage image(kSize, 4);
    Painter painter(image);
    Color red(1, 0, 0), blue(0, 0, 1);
    painter.Fill(Shape::Box({32, 2}, {64, 4}), Paint::Linear({8, 0}, red, {56, 0}, blue));
    EXPECT_EQ(image.GetPixel(0, 1), Rgba8::From(red));    // before the start: first colour
    EXPECT_EQ(image.GetPixel(63, 1), Rgba8::From(blue));  // past the end: second colour
    Rgba8 middle = image.GetPixel(32, 1);
    // The pixel's centre at 32.5 is 24.5 of 48 along the gradient, just past halfway, so blue
    // comes out slightly stronger than red.
    EXPECT_NEAR(middle.r, 122, 3);
    EXPECT_NEAR(middle.b, 133, 3);
    EXPECT_EQ(middle.a, 255);
}

TEST(RasterPainter, RadialGradientRunsFromCentreToEdge) {
    PixelImage image(kSize, kSize);
    Painter painter(image);
    Color gold = Color::Hex(0xFFC83D);
    painter.Fill(Shape::Circle({32, 32}, 30), Paint::Radial({32, 32}, 4, gold, 28, gold.WithAlpha(0)));
    Color center = painter.ColorAt({32, 32});
    EXPECT_EQ(Rgba8::From(center), Rgba8::From(gold));
    // This point is past the outer gradient radius of 28 but still inside the circle of 30, so the
    // zero alpha comes from the paint and not from the shape's edge.
    Color rim = painter.ColorAt({32 + 28.5f, 32});
    EXPECT_EQ(rim.a, 0);
    // Fading to transparent keeps the hue instead of darkening it.
    Color halfway = painter.ColorAt({32 + 16, 32});
    // Radius 16 is (16 - 4) / (28 - 4) = 0.5 of the way between the two gradient radii.
    EXPECT_NEAR(halfway.a, 0.5f, 0.03f);
    EXPECT_EQ(Rgba8::From(halfway.WithAlpha(1)), Rgba8::From(gold));
}

TEST(RasterPainter, GlowFadesOutwardAndLeavesTheShapeEmpty) {
    PixelImage image(kSize, kSize);
    Painter painter(image);
    painter.Glow(Shape::Circle({32, 32}, 10), 12, Color::White());
    float nearEdge = AlphaAt(painter, {32 + 11, 32});
    float farther = AlphaAt(painter, {32 + 17, 32});
    EXPECT_GT(nearEdge, 0.6f);
    EXPECT_GT(farther, 0);
    EXPECT_LT(farther, nearEdge);
    // The glow ends at 10 + 12 = 22 from the centre, so a point at 23 gets nothing.
    EXPECT_EQ(AlphaAt(painter, {32 + 23, 32}), 0);
    EXPECT_EQ(AlphaAt(painter, {32, 32}), 0);
}

TEST(RasterPainter, BlendsSourceOverAndErases) {
    PixelImage image(kSize, kSize);
    Painter painter(image);
    painter.Clear(Color(0, 0, 1));
    painter.Fill(Shape::Circle({32, 32}, 20), Color(1, 0, 0, 0.5f));
    // Half-transparent red over opaque blue leaves half of each colour, 127.5 rounded to 128,
    // while alpha stays full because the background was opaque.
    EXPECT_EQ(image.GetPixel(32, 32), (Rgba8{128, 0, 128, 255}));

    // The mode applies to fills made after this call. Erasing removes alpha from what is already
    // there, so opaque white acts as a full-strength eraser.
    painter.SetBlendMode(BlendMode::kErase);
    painter.Fill(Shape::Circle({32, 32}, 5), Color::White());
    EXPECT_EQ(image.GetPixel(32, 32).a, 0);
    // Row 20 is outside the eraser's radius of 5 but inside the red circle, so it shows that only
    // the erased shape lost its alpha.
    EXPECT_EQ(image.GetPixel(32, 20).a, 255);
}

TEST(RasterPainter, TransformPlacesScalesAndTurnsShapes) {
    PixelImage direct(kSize, kSize), transformed(kSize, kSize);
    Painter directPainter(direct), transformedPainter(transformed);
    directPainter.Fill(Shape::Box({32, 32}, {10, 40}, 3),
                       Paint::Linear({32, 12}, Color(1, 0, 0), {32, 52}, Color(0, 1, 0)));
    // The same box drawn in units of 10 px, lying on its side, then turned upright.
    transformedPainter.SetTransform({32, 32}, 10, 90);
    // Scaling by 10 turns 4 x 1 with radius 0.3 into 40 x 10 with radius 3. The turn is
    // anticlockwise, so (2, 0) lands on (32, 52), which is why green comes first here and last in
    // the direct version.
    transformedPainter.Fill(Shape::Box({0, 0}, {4, 1}, 0.3f),
                            Paint::Linear({2, 0}, Color(0, 1, 0), {-2, 0}, Color(1, 0, 0)));
    int differing = 0;
    // Compares channel by channel and allows a difference of 2, since the two routes round their
    // floating-point values differently.
    for (size_t i = 0; i < direct.Data().size(); ++i)
        differing += std::abs(direct.Data()[i] - transformed.Data()[i]) > 2;
    EXPECT_EQ(differing, 0);
    // ColorAt takes its point through the current transform too: the local origin is pixel
    // position (32, 32).
    EXPECT_EQ(transformedPainter.ColorAt({0, 0}), directPainter.ColorAt({32, 32}));
}

TEST(RasterPainter, UnusableShapesDrawNothing) {
    // Ordered comparisons with NaN are false, so a plain test for a size of zero or less would let
    // it through.
    const float nan = std::nanf("");
    std::vector<Shape> shapes = {
        Shape::Circle({32, 32}, -4),
        Shape::Circle({nan, 32}, 4),
        Shape::Ring({32, 32}, 20, 10),
        Shape::Box({32, 32}, {0, 10}),
        Shape::Line({10, 10}, {50, 50}, nan),
        Shape::Line({10, 10}, {10, 10}, 4, LineCap::kButt),
        Shape::Polygon({{1, 1}, {40, 40}}),
        Shape::RegularPolygon({32, 32}, 10, 2),
        Shape::Custom({0, 0}, {64, 64}, nullptr),
        Shape::Circle({32, 32}, 10).Outline(-1),
    };
    for (size_t i = 0; i < shapes.size(); ++i) {
        SCOPED_TRACE(i);
        // Checks both the shape's own answer and the pixels, so a shape that calls itself empty
        // but still paints would fail.
        EXPECT_TRUE(shapes[i].IsEmpty());
        EXPECT_EQ(TotalCoverage(Draw(shapes[i])), 0);
    }
}

TEST(RasterPainter, ShapesPastTheImageEdgeAreClipped) {
    PixelImage image(kSize, kSize);
    Painter painter(image);
    painter.Fill(Shape::Circle({0, 0}, 1e6f), Color::White());
    // Exact equality works because a full pixel adds exactly 1, and a float holds whole numbers up
    // to 4096 without rounding.
    EXPECT_EQ(TotalCoverage(image), kSize * kSize);
    painter.Fill(Shape::Circle({-1e9f, 5e8f}, 3), Color(1, 0, 0));
    // The red circle lies far outside the image, so the white already there has to survive.
    EXPECT_EQ(image.GetPixel(0, 0), (Rgba8{255, 255, 255, 255}));

    // An image without pixels can still be painted on: the fills have no effect, and reading a
    // colour gives transparent.
    PixelImage empty;
    Painter nothing(empty);
    nothing.Fill(Shape::Circle({0, 0}, 10), Color::White());
    nothing.Glow(Shape::Circle({0, 0}, 10), 5, Color::White());
    EXPECT_EQ(nothing.ColorAt({0, 0}), Color::Clear());
}

TEST(RasterPainter, CustomDistanceFunctionsAreAntiAliasedToo) {
    // A half-plane x < 20.5 confined to its bounds.
    Shape half = Shape::Custom({0, 0}, {40, 64}, [](Vector2 p) { return std::max(p.x - 20.5f, -p.x); });
    PixelImage image = Draw(half);
    EXPECT_EQ(image.GetPixel(19, 10).a, 255);
    // The centre of pixel 20 is at x = 20.5, where the distance is 0, and that gives half
    // coverage.
    EXPECT_NEAR(image.GetPixel(20, 10).a, 128, 2);
    EXPECT_EQ(image.GetPixel(21, 10).a, 0);
}
