/*
 * Checks when a text cache makes a new texture for a label, when it lets one go, and what it does
 * without a font. The fixture supplies a small SDL target and a label owned by the world. Each
 * test builds its own cache on that renderer, passes the label to Prepare, calls EndFrame to let
 * frames go by, and reads the cache's counters.
 */
#include "engine/render/sdl/text_cache.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "sdl_test_surface.h"

namespace {
class TextCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
        label = GameObject::Create("Name")->AddComponent<Label>();
        label->text = "Player";
    }
    // The label lives in the static world, not in the fixture, so without the reset it would still
    // be there for the next test.
    void TearDown() override { World::Reset(); }
    SdlTestSurface target{64, 64};
    Label* label = nullptr;
};
}  // namespace

TEST_F(TextCacheTest, RebuildsOnlyWhenTextSizeOrStyleChange) {
    TextCache cache(target.renderer, {});
    ASSERT_TRUE(cache.hasFont()) << "the packaged DejaVu font is missing";

    const TextImage first = cache.Prepare(*label, 40);
    ASSERT_GE(first.texture, 0);
    EXPECT_GT(first.width, 0);
    EXPECT_EQ(cache.rebuildCount(), 1);

    // Same text, size and style over frames: the texture is reused.
    for (int frame = 0; frame < 5; ++frame) {
        cache.EndFrame();
        EXPECT_EQ(cache.Prepare(*label, 40).texture, first.texture);
    }
    label->color = Color::Hex(0xFFC83D);  // colour is applied per vertex
    cache.Prepare(*label, 40);
    EXPECT_EQ(cache.rebuildCount(), 1);

    label->text = "Player 2";
    const TextImage wider = cache.Prepare(*label, 40);
    EXPECT_EQ(cache.rebuildCount(), 2);
    EXPECT_GT(wider.width, first.width);
    cache.Prepare(*label, 64);
    EXPECT_EQ(cache.rebuildCount(), 3);
    label->fontStyle = FontStyle::Strikethrough;
    cache.Prepare(*label, 64);
    EXPECT_EQ(cache.rebuildCount(), 4);
    // Bold is prepared twice but the count goes from 4 to 5 only, so the second call found the new
    // texture.
    label->fontStyle = FontStyle::Bold;
    cache.Prepare(*label, 64);
    cache.Prepare(*label, 64);
    EXPECT_EQ(cache.rebuildCount(), 5);
    EXPECT_NE(cache.Texture(first.texture), nullptr);
}

TEST_F(TextCacheTest, TexturesOfLabelsNoLongerDrawnAreFreed) {
    TextCache cache(target.renderer, {});
    cache.Prepare(*label, 40);
    EXPECT_EQ(cache.entryCount(), 1u);
    // No frame here prepares the label, unlike the reuse loop above, so its entry goes stale and
    // is dropped within 300 frames.
    for (int frame = 0; frame < 300; ++frame) cache.EndFrame();
    EXPECT_EQ(cache.entryCount(), 0u);
}

TEST_F(TextCacheTest, MissingFontLogsAndDrawsNothing) {
    // The capture has to begin before the cache is built, because the constructor is what logs the
    // missing file.
    Logger::StartCapture();
    TextCache cache(target.renderer, {"/nonexistent/font.ttf", ""});
    EXPECT_FALSE(cache.hasFont());
    EXPECT_TRUE(Logger::CapturedContains("Font file not found: '/nonexistent/font.ttf'"));
    EXPECT_LT(cache.Prepare(*label, 40).texture, 0);
    Logger::StopCapture();
}
