// The game as it ships: it starts at the logo, opens the hangar, and the pilot plays battles from it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/store/sqlite_pref_store.h"
#include "game/saved/saved_keys.h"
#include "tests/support/app_runner.h"
#include "tests/support/scratch.h"

namespace {
std::filesystem::path FreshFolder(const std::string& name) {
    const auto dir = ScratchRoot() / ("ta-hangar-app-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

TEST(HangarAppTest, TwoBattlesFromAFreshStartGoThroughTheHangarAndEarnCoins) {
    constexpr long kBound = 60000;
    const auto dir = FreshFolder("battles");
    const AppRun run = RunGame("--headless --autoplay --battles 2 --seed 9 --frames " +
                               std::to_string(kBound) + " --data-dir " + dir.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(" scenes=Load,Intro,Upgrade,Game,Upgrade,Game,Upgrade"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("summary: scene=Upgrade"), std::string::npos) << run.output;
    // The pilot spends what it earns, so the balance says little; the results screen paid.
    EXPECT_NE(run.output.find("Autopilot coins: results +"), std::string::npos) << run.output;
    EXPECT_LT(SummaryField(run.output, "frames").value_or(kBound), kBound)
        << "quit when the hangar came back";
    std::filesystem::remove_all(dir);
}

/// Share of sampled pixels inside the canvas rectangle (centre-origin reference units, y up) that are
/// within `tolerance` of `rgb` on every channel.
class Picture {
  public:
    explicit Picture(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ok() const { return surface_ && surface_->w == 1080 && surface_->h == 1920; }

    int Count(float left, float bottom, float right, float top, uint32_t rgb, int tolerance = 40) const {
        int hits = 0;
        for (float y = bottom; y < top; y += 3)
            for (float x = left; x < right; x += 3) {
                const int px = static_cast<int>(x + 540), py = static_cast<int>(960 - y);
                const auto* p = static_cast<const uint8_t*>(surface_->pixels) + py * surface_->pitch + px * 4;
                const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
                hits += std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance &&
                        std::abs(p[2] - b) <= tolerance;
            }
        return hits;
    }

  private:
    SDL_Surface* surface_ = nullptr;
};

std::string Shoot(const std::string& name, int frame, const std::filesystem::path& dir) {
    const std::string path =
        (ScratchRoot().string() + "/") + "hangar_app_" + name + "-" + std::to_string(getpid()) + ".png";
    std::remove(path.c_str());
    const AppRun run = RunGame("--headless --seed 1 --frames " + std::to_string(frame) + " --screenshot " +
                               path + " --at " + std::to_string(frame) + " --data-dir " + dir.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return path;
}

TEST(HangarAppTest, ScreenshotsShowTheLogoThenTheHangarCounters) {
    const auto dir = FreshFolder("shots");
    {
        const std::string path = Shoot("logo", 60, dir);
        const Picture logo(path);
        ASSERT_TRUE(logo.ok());
        EXPECT_GT(logo.Count(-300, -100, 300, 460, 0x39F5E0), 100) << "the emblem's cyan";
        EXPECT_GT(logo.Count(-500, -330, 500, -190, 0xFFFFFF), 200) << "the name in white";
        std::remove(path.c_str());
    }
    // A first start plays the intro; once its battle has begun, later starts open the hangar.
    ASSERT_EQ(RunGame("--headless --seed 1 --frames 600 --data-dir " + dir.string()).exitCode, 0);
    // A returning player's hangar: the first visit's tutorial, or a daily reward, would dim it.
    {
        const auto store = SqlitePrefStore::Open(dir.string());
        store->SetBool(SavedKeys::kTutorialFinished, true);
        store->SetInt(SavedKeys::kDay, 4);
    }
    {
        const std::string path = Shoot("hangar", 240, dir);
        const Picture hangar(path);
        ASSERT_TRUE(hangar.ok());
        // "5,000" in gold on the left counter, "0" in amber on the right one.
        EXPECT_GT(hangar.Count(-500, 830, -80, 930, 0xFFC83D), 50) << "coin counter";
        EXPECT_GT(hangar.Count(80, 830, 500, 930, 0xFFA53D), 50) << "trophy counter";
        EXPECT_GT(hangar.Count(-280, -910, 280, -790, 0x39F5E0), 500) << "the battle button";
        EXPECT_GT(hangar.Count(-500, 60, -270, 160, 0x39F5E0), 500) << "the selected upgrade tab";
        EXPECT_GT(hangar.Count(130, -120, 460, 20, 0x39F5E0), 500) << "the ship row's upgrade button";
        std::remove(path.c_str());
    }
    std::filesystem::remove_all(dir);
}
}  // namespace
