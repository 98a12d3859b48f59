// Touches reach the game where the finger is, through the letterbox SDL's renderer normalises them to.
#include "engine/platform/sdl/touch_position.h"

#include <gtest/gtest.h>

#include "engine/render/letterbox.h"
#include "tests/engine/render/sdl_test_surface.h"

namespace {
struct Case {
    const char* name;
    int outputW, outputH;
    float x, y;              ///< as SDL delivers it: 0..1 across the viewport
    Vector2 expectedScreen;  ///< game screen pixels, bottom-left origin
};

TEST(TouchPositionTest, FingersAreReadThroughTheLetterboxedViewport) {
    const Case cases[] = {
        // A phone taller than the game: bars above and below (viewport 1080 x 1920 at y 240).
        {"tall: top-left of the game", 1080, 2400, 0.0f, 0.0f, {0, 1920}},
        {"tall: centre", 1080, 2400, 0.5f, 0.5f, {540, 960}},
        {"tall: the pause button's corner", 1080, 2400, 0.925f, 0.078125f, {999, 1770}},
        // A wide window: bars left and right (viewport 540 x 960 at x 210).
        {"wide: bottom-right of the game", 960, 960, 1.0f, 1.0f, {540, 0}},
        {"wide: centre", 960, 960, 0.5f, 0.5f, {270, 480}},
        // The exact aspect: no bars.
        {"exact: a quarter in", 540, 960, 0.25f, 0.75f, {135, 240}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SdlTestSurface target(c.outputW, c.outputH);
        ASSERT_NE(target.renderer, nullptr);
        const Viewport v = Letterbox(c.outputW, c.outputH, 1080, 1920);
        const SDL_Rect rect{v.x, v.y, v.width, v.height};
        SDL_RenderSetViewport(target.renderer, &rect);
        const Vector2 screen = TouchToScreen(target.renderer, c.x, c.y);
        EXPECT_NEAR(screen.x, c.expectedScreen.x, 0.6f);
        EXPECT_NEAR(screen.y, c.expectedScreen.y, 0.6f);
    }
}
}  // namespace
