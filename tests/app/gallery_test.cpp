// Renders the Gallery headless and checks that its parts are where they belong, in their colours.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/app_runner.h"
#include "tests/support/scratch.h"

namespace {

struct Rgb {
    int r, g, b;
};

Rgb Hex(unsigned rgb) {
    return {int(rgb >> 16) & 0xFF, int(rgb >> 8) & 0xFF, int(rgb) & 0xFF};
}

int Distance(Rgb a, Rgb b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class Picture {
  public:
    explicit Picture(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(surface_); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    /// Pixel at a canvas point (canvas units equal pixels at the 1080 x 1920 headless size).
    Rgb AtCanvas(float x, float y) const {
        const int px = static_cast<int>(surface_->w / 2.0f + x),
                  py = static_cast<int>(surface_->h / 2.0f - y);
        const auto* p = static_cast<const uint8_t*>(surface_->pixels) + py * surface_->pitch + px * 4;
        return {p[0], p[1], p[2]};
    }

  private:
    SDL_Surface* surface_ = nullptr;
};

}  // namespace

TEST(Gallery, ScreenshotShowsEveryPartInItsPlace) {
    if (RunGame("--help").output.find("--screenshot") == std::string::npos)
        GTEST_SKIP() << "this build's executable has no screenshot support yet";

    const std::string path =
        (ScratchRoot().string() + "/") + "gallery_test-" + std::to_string(getpid()) + ".png";
    std::remove(path.c_str());
    const AppRun run = RunGame("--headless --scene Gallery --frames 31 --screenshot " + path + " --at 30");
    const std::string& log = run.output;
    ASSERT_EQ(run.exitCode, 0) << log;
    EXPECT_EQ(log.find("not found"), std::string::npos) << "every shape and sprite the gallery names exists\n"
                                                        << log;
    Picture picture(path);
    ASSERT_TRUE(picture.ok()) << IMG_GetError();
    ASSERT_EQ(picture.width(), 1080);
    ASSERT_EQ(picture.height(), 1920);

    struct Spot {
        const char* what;
        float x, y;  // canvas units; world shapes at 100 canvas units per world unit
        unsigned colour;
    };
    const Spot spots[] = {
        {"background", -530, 950, 0x0B1020},     {"widgets panel", -440, 650, 0x18213A},
        {"primary button", -310, 765, 0x3DDCFF}, {"first list row", 100, 316, 0x223055},
        {"circle shape", -280, -720, 0x3DDCFF},  {"hexagon shape", 420, -720, 0xA58BFF},
    };
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.what);
        EXPECT_LE(Distance(picture.AtCanvas(s.x, s.y), Hex(s.colour)), 12);
    }

    // Text is drawn: the "Normal text" label's box holds bright glyph pixels on the dark panel.
    int bright = 0;
    for (float y = 560; y <= 600; y += 2)
        for (float x = -430; x <= -200; x += 2)
            if (Distance(picture.AtCanvas(x, y), Hex(0xFFFFFF)) < 60) ++bright;
    EXPECT_GT(bright, 40) << "glyph pixels in the normal text label";

    // The disabled button is visibly dimmed: neither the accent nor the panel behind it.
    const Rgb disabled = picture.AtCanvas(310, 765);
    EXPECT_GT(Distance(disabled, Hex(0x3DDCFF)), 40);
    EXPECT_GT(Distance(disabled, Hex(0x18213A)), 40);

    // One button per sound: the first one sits at the top-left of the sounds panel.
    const std::filesystem::path sounds = std::filesystem::path(TA_SOURCE_DIR) / "assets/Sounds/SFX";
    if (std::filesystem::exists(sounds) && !std::filesystem::is_empty(sounds)) {
        EXPECT_LE(Distance(picture.AtCanvas(-255, -162), Hex(0x3DDCFF)), 12);
    }
    std::remove(path.c_str());
}
