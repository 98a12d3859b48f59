// Quads are clipped to the viewport before they reach a back end: off-screen ones cost nothing, and
// huge ones (the arena's grid seen close up) never hand the rasteriser coordinates far off screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/render_batch.h"

namespace {
float TriangleArea(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

float CoveredArea(const RenderBatch& batch) {
    float area = 0;
    const auto& v = batch.vertices();
    const auto& idx = batch.indices();
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3)
        area += TriangleArea(v[idx[i]], v[idx[i + 1]], v[idx[i + 2]]);
    return area;
}

struct ClipCase {
    const char* label;
    Vector2 bottomLeft, topRight;
    float expectedArea;  // inside the 100 x 100 viewport plus its margin
};

TEST(RenderBatchClip, QuadsKeepOnlyWhatTheViewportCanShow) {
    const float m = RenderBatch::kClipMargin;
    const ClipCase cases[] = {
        {"inside", {10, 10}, {30, 40}, 600},
        {"wholly outside", {200, 200}, {300, 300}, 0},
        {"huge", {-5000, -6000}, {7000, 9000}, (100 + 2 * m) * (100 + 2 * m)},
        {"straddling the right edge", {90, 0}, {150, 10}, (10 + m) * 10},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.label);
        RenderBatch batch;
        batch.Begin(100, 100);
        const Vector2 corners[4] = {
            c.bottomLeft, {c.topRight.x, c.bottomLeft.y}, c.topRight, {c.bottomLeft.x, c.topRight.y}};
        batch.Quad(0, corners, {0, 0, 1, 1}, Color::White());
        EXPECT_NEAR(CoveredArea(batch), c.expectedArea, 0.01f);
        for (const RenderVertex& v : batch.vertices()) {
            EXPECT_GE(v.x, -m - 1e-3f);
            EXPECT_LE(v.x, 100 + m + 1e-3f);
            EXPECT_GE(v.y, -m - 1e-3f);
            EXPECT_LE(v.y, 100 + m + 1e-3f);
        }
    }
}

TEST(RenderBatchClip, ClippedCornersKeepTheirTextureCoordinates) {
    // A quad from x = -100 to 100 across u = 0..1: the clip at x = -margin lands at u = (100 - m) / 200.
    RenderBatch batch;
    batch.Begin(100, 100);
    const Vector2 corners[4] = {{-100, 10}, {100, 10}, {100, 20}, {-100, 20}};
    batch.Quad(0, corners, {0, 0, 1, 1}, Color::White());
    float minU = 1;
    for (const RenderVertex& v : batch.vertices()) minU = std::min(minU, v.u);
    EXPECT_NEAR(minU, (100 - RenderBatch::kClipMargin) / 200, 1e-4f);
}

TEST(RenderBatchClip, WithoutAWidthNothingIsClipped) {
    RenderBatch batch;
    batch.Begin(100);
    const Vector2 corners[4] = {{-500, -500}, {500, -500}, {500, 500}, {-500, 500}};
    batch.Quad(0, corners, {0, 0, 1, 1}, Color::White());
    EXPECT_EQ(batch.vertices().size(), 4u);
}
}  // namespace

namespace {
TEST(RenderBatchSplit, LargeQuadsBecomeAGridOfSmallOnesCoveringTheSameArea) {
    RenderBatch batch;
    batch.Begin(1000, 1000);
    batch.maxQuadExtent = 128;
    const Vector2 corners[4] = {{0, 0}, {600, 0}, {600, 300}, {0, 300}};
    batch.Quad(0, corners, {0, 0, 1, 1}, Color::White());
    EXPECT_EQ(batch.indices().size(), 5u * 3u * 6u) << "5 x 3 cells of at most 128 px";
    EXPECT_EQ(batch.commands().size(), 1u) << "still one draw call";
    EXPECT_NEAR(CoveredArea(batch), 600 * 300, 0.5f);
    // Texture coordinates stay exact: the vertex at x = 240 (two cells of 120 px) has u = 0.4.
    bool found = false;
    for (const RenderVertex& v : batch.vertices())
        if (std::fabs(v.x - 240) < 1e-3f) {
            found = true;
            EXPECT_NEAR(v.u, 0.4f, 1e-5f);
        }
    EXPECT_TRUE(found);
}
}  // namespace
