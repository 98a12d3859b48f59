#include "engine/render/letterbox.h"

#include <gtest/gtest.h>

TEST(Letterbox, FitsTheReferenceAspectWithCentredBars) {
    struct Case {
        int width, height;
        Viewport expected;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},        // exact fit: no bars
        {1920, 1080, {656, 0, 608, 1080}},   // landscape: bars left and right
        {1080, 2400, {0, 240, 1080, 1920}},  // a tall phone: bars top and bottom
        {1000, 1000, {218, 0, 563, 1000}},
        {0, 600, {0, 0, 0, 0}},  // minimised windows report nothing to draw into
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Letterbox(c.width, c.height, 1080, 1920), c.expected) << c.width << "x" << c.height;
    }
}

TEST(Letterbox, WindowPixelsBecomeBottomLeftViewportPixels) {
    const Viewport tall = Letterbox(1080, 2400, 1080, 1920);  // bars of 240 above and below
    EXPECT_EQ(WindowToScreen({0, 2160}, tall), (Vector2{0, 0}));
    EXPECT_EQ(WindowToScreen({1080, 240}, tall), (Vector2{1080, 1920}));
    const Viewport wide = Letterbox(1920, 1080, 1080, 1920);  // bars of 656 left and right
    EXPECT_EQ(WindowToScreen({656, 1080}, wide), (Vector2{0, 0}));
    EXPECT_EQ(WindowToScreen({960, 540}, wide), (Vector2{304, 540}));
}
