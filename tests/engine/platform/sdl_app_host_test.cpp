// The desktop host in SDL's dummy video driver, which, like a desktop with no window manager, reports a
// fullscreen window at the display's size: the fullscreen key redraws at the new size in the frame
// that follows it, both ways. Frame times are logged for every measured frame.
#include "engine/platform/sdl/sdl_app_host.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "tests/support/scratch.h"
#include "tests/support/test_world.h"

namespace {
void PressF11() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F11;
    e.key.keysym.scancode = SDL_SCANCODE_F11;
    SDL_PushEvent(&e);
}

class SdlAppHostTest : public WorldTest {};
}  // namespace

TEST_F(SdlAppHostTest, FullscreenToggleDrawsAtTheNewSizeInTheNextFrame) {
    const std::string shot =
        (ScratchRoot().string() + "/") + "fullscreen-" + std::to_string(getpid()) + ".png";
    AppHostOptions options;
    options.frames = 3;
    options.screenshotFile = shot;
    options.screenshotAt = 1;
    SdlAppHost host(options);
    ASSERT_TRUE(host.Open());
    SDL_DisplayMode display{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &display), 0);

    struct Size {
        int width, height;
        bool operator==(const Size&) const = default;
    };
    std::vector<Size> seen;  // the game's screen in each frame, after that frame's events
    const int hook = World::AddHook(World::Hook::Input, [&] {
        seen.push_back({Screen::width, Screen::height});
        if (seen.size() == 1) PressF11();  // back to the window in the second frame
    });
    PressF11();
    EXPECT_TRUE(host.Run());
    World::RemoveHook(hook);

    // Fullscreen: the portrait picture letterboxed into the display; back: the window's size again.
    const int fullHeight = display.h, fullWidth = static_cast<int>(display.h * 1080.0 / 1920.0 + 0.5);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], (Size{fullWidth, fullHeight}));
    EXPECT_EQ(seen[1], (Size{540, 960}));
    EXPECT_EQ(seen[2], (Size{540, 960}));

    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, fullWidth);  // the first frame was drawn into the fullscreen letterbox
    EXPECT_EQ(picture->h, fullHeight);
    SDL_FreeSurface(picture);
    std::remove(shot.c_str());
}

TEST_F(SdlAppHostTest, FrameTimesFileGetsEveryFrameAndAFailedWriteFailsTheRun) {
    const std::string path = (ScratchRoot() / "frame-times-host.txt").string();
    struct Case {
        std::string file;
        bool ok;
    };
    for (const Case& c : {Case{path, true}, Case{"/dev/full", false}}) {
        AppHostOptions options;
        options.frames = 4;
        options.frameTimesFile = c.file;
        SdlAppHost host(options);
        ASSERT_TRUE(host.Open());
        EXPECT_EQ(host.Run(), c.ok) << c.file;
    }
    std::FILE* f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    int lines = 0;
    double total = 0, work = 0;
    while (std::fscanf(f, "%lf %lf", &total, &work) == 2) {
        ++lines;
        EXPECT_GE(total, work);  // a frame's work is part of its duration
    }
    std::fclose(f);
    EXPECT_EQ(lines, 4);
    std::remove(path.c_str());
}
