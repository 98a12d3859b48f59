// The real executable on a fresh data folder: the first start plays the demonstration and goes on to
// the hangar, a second start skips it; headless screenshots show the hand and the three enemies.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>

#include "tests/support/app_runner.h"
#include "tests/support/scratch.h"

namespace {
std::filesystem::path FreshFolder(const std::string& name) {
    const auto dir = ScratchRoot() / ("ta-intro-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

/// The run's "scenes=" field: every scene loaded, in order.
std::string Scenes(const std::string& output) {
    std::smatch m;
    return std::regex_search(output, m, std::regex("summary: .*\\bscenes=([A-Za-z,]+)")) ? m[1].str() : "";
}

/// Pixels of `png` inside the rectangle (top-left origin) for which `match` holds.
int CountPixels(const std::string& png, SDL_Rect area, const std::function<bool(int, int, int)>& match) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return -1;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return -1;
    int n = 0;
    for (int y = area.y; y < area.y + area.h && y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = area.x; x < area.x + area.w && x < rgba->w; ++x)
            n += match(row[x * 4], row[x * 4 + 1], row[x * 4 + 2]);
    }
    SDL_FreeSurface(rgba);
    return n;
}

std::string Screenshot(const std::filesystem::path& dir, int frame) {
    const std::string png = (dir / ("frame" + std::to_string(frame) + ".png")).string();
    const AppRun run =
        RunGame("--headless --seed 4 --scene Intro --data-dir " + dir.string() + " --screenshot " + png +
                " --at " + std::to_string(frame) + " --frames " + std::to_string(frame + 1));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return png;
}

bool White(int r, int g, int b) {
    return r > 235 && g > 235 && b > 235;
}
bool WarmRed(int r, int g, int b) {
    return r > 200 && g < 110 && b < 130;
}

TEST(IntroAppTest, FirstStartPlaysTheIntroOnIntoTheHangarAndASecondStartSkipsIt) {
    const auto dir = FreshFolder("flow");
    const AppRun first = RunGame("--headless --autoplay --seed 5 --frames 3000 --data-dir " + dir.string());
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(Scenes(first.output).rfind("Load,Intro,Upgrade", 0), 0u) << first.output;

    const AppRun second = RunGame("--headless --autoplay --seed 5 --frames 400 --data-dir " + dir.string());
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(Scenes(second.output).rfind("Load,Upgrade", 0), 0u) << second.output;
    std::filesystem::remove_all(dir);
}

TEST(IntroAppTest, ScreenshotsShowTheHandDuringTheGuideAndThreeEnemiesInTheBattle) {
    const auto dir = FreshFolder("shots");
    std::filesystem::create_directories(dir);
    // The hand starts low on the right, away from the ship on the centre line.
    const SDL_Rect handArea{700, 1250, 380, 450};
    EXPECT_LT(CountPixels(Screenshot(dir, 30), handArea, White), 50) << "no hand before the guide";
    EXPECT_GT(CountPixels(Screenshot(dir, 100), handArea, White), 1000) << "the hand during the guide";

    // Upper left and upper right on the outer barrels' lines, and one beside the ship on the right: one
    // warm-red ship each, shown 0.5 s after the start.
    const std::string battle = Screenshot(dir, 7 * 60 + 30);
    for (const SDL_Rect area :
         {SDL_Rect{0, 200, 360, 1100}, SDL_Rect{720, 200, 360, 850}, SDL_Rect{720, 1150, 360, 300}})
        EXPECT_GT(CountPixels(battle, area, WarmRed), 1500) << "an enemy at " << area.x << ", " << area.y;
    std::filesystem::remove_all(dir);
}
}  // namespace
