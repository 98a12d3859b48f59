// SDL's mouse and finger events as both SDL hosts hand them to the game: a mouse press in the middle of
// a letterboxed window lands in the middle of the game screen, not of the window, mouse events SDL made from
// touches and other events are not pointers, and a host that goes inactive ends every held pointer with an
// up.
#include "engine/platform/sdl/sdl_pointer_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/ui/input.h"
#include "tests/support/test_world.h"

namespace {
class SdlPointerInputTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("pointer", 0, 0, 600, 960, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        WorldTest::TearDown();
    }
    SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    PointerTracker pointers;
};

TEST_F(SdlPointerInputTest, MousePressInTheWindowsMiddleLandsInTheScreensMiddle) {
    EXPECT_TRUE(PushPointerEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 300, 480), window, renderer, pointers));
    ASSERT_EQ(Input::Pending().size(), 1u);
    const RawPointerEvent down = Input::Pending()[0];
    EXPECT_EQ(down.phase, PointerPhase::Down);
    // The 600x960 window letterboxes the 9:16 game screen to 540x960 with 30 px bars at the sides:
    // the window's middle is the game screen's (270, 480), in its pixels from the bottom-left corner.
    EXPECT_NEAR(down.position.x, 270.0f, 1.0f);
    EXPECT_NEAR(down.position.y, 480.0f, 1.0f);
}

TEST_F(SdlPointerInputTest, TouchMadeMouseEventsAreTakenButPushNothingAndOtherEventsAreNotPointers) {
    EXPECT_TRUE(PushPointerEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 300, 480, SDL_TOUCH_MOUSEID), window,
                                 renderer, pointers));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_FALSE(PushPointerEvent(key, window, renderer, pointers));
    EXPECT_TRUE(Input::Pending().empty());
}

TEST_F(SdlPointerInputTest, GoingInactiveEndsAHeldPointerWithAnUp) {
    ASSERT_TRUE(PushPointerEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100), window, renderer, pointers));
    std::vector<RawPointerEvent> scratch;
    ApplyActiveChange(/*wasActive=*/true, /*active=*/false, pointers, scratch);
    ASSERT_EQ(Input::Pending().size(), 2u);
    EXPECT_EQ(Input::Pending()[1].phase, PointerPhase::Up);
    EXPECT_EQ(Input::Pending()[1].pointerId, Input::Pending()[0].pointerId);
    ApplyActiveChange(/*wasActive=*/false, /*active=*/true, pointers, scratch);
    EXPECT_EQ(Input::Pending().size(), 2u);
}
}  // namespace
