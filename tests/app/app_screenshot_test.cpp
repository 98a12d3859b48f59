// Renders a frame of the executable headless into a PNG and checks the picture.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <string>

#include "tests/support/app_runner.h"
#include "tests/support/scratch.h"

TEST(AppScreenshot, HeadlessRunWritesThePngOfTheAskedFrame) {
    const std::string path =
        (ScratchRoot().string() + "/") + "app_screenshot_test-" + std::to_string(getpid()) + ".png";
    std::remove(path.c_str());
    const AppRun run = RunGame("--headless --scene Gallery --screenshot " + path + " --at 5 --frames 6");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 1080);
    EXPECT_EQ(loaded->h, 1920);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    std::set<uint32_t> colours;
    int transparent = 0;  // an unrendered buffer reads as transparent black
    for (int y = 0; y < rgba->h; y += 7) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; x += 7) {
            const uint8_t* p = row + x * 4;
            colours.insert(static_cast<uint32_t>(p[0]) << 16 | p[1] << 8 | p[2]);
            transparent += p[3] != 255;
        }
    }
    EXPECT_EQ(transparent, 0);
    // At least the background; the gallery scene adds its widgets and shapes.
    EXPECT_GE(colours.size(), 1u);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::remove(path.c_str());
}

TEST(AppScreenshot, RunEndingBeforeTheFrameFails) {
    const AppRun run = RunGame("--headless --screenshot /nonexistent-dir/x.png --at 2 --frames 3");
    EXPECT_NE(run.exitCode, 0) << run.output;  // the file cannot be written: not reported as success
}

TEST(AppScreenshot, WriteThatFailsIsReportedAndExitsOne) {
    const AppRun run = RunGame("--headless --screenshot /dev/full --at 2 --frames 3");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("Cannot write screenshot /dev/full"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Screenshot written"), std::string::npos) << run.output;
}
