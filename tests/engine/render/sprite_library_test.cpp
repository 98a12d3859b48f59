/*
 * Takes the global sprite library through its life: reset, register, build the atlas, then look up
 * by name or id. The fixture resets that shared state around each test and captures the log, since
 * refusals and failed lookups are checked by their messages as well as by the -1 they return.
 * Registration has to come before the build.
 */
#include "engine/render/sprite_library.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {
class SpriteLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Sprites or a finished atlas left by another test would change the ids and make
        // registration fail.
        SpriteLibrary::Reset();
        Logger::StartCapture();
    }
    void TearDown() override {
        Logger::StopCapture();
        SpriteLibrary::Reset();
    }
};
}  // namespace

TEST_F(SpriteLibraryTest, BuiltInAndGameSpritesAreFoundByNameBeforeAndAfterTheBuild) {
    RegisterBuiltInSprites();
    const int ship = SpriteLibrary::Register("ship", PixelImage(20, 10, Rgba8{255, 0, 0, 255}), {0.5f, 0});
    ASSERT_GE(ship, 0);
    EXPECT_EQ(SpriteLibrary::Find("ship"), ship);
    SpriteLibrary::Build();
    // The build must not renumber sprites, so an id fetched earlier stays usable.
    EXPECT_EQ(SpriteLibrary::Find("ship"), ship);
    const SpriteInfo& info = SpriteLibrary::Atlas().Info(ship);
    EXPECT_EQ(info.rect.width, 20);
    EXPECT_EQ(info.pivot, (Vector2{0.5f, 0}));
    for (const char* name :
         {"white", "circle", "ring", "soft_circle", "rounded_box", "triangle", "hexagon", "beam"}) {
        const int id = SpriteLibrary::Find(name);
        ASSERT_GE(id, 0) << name;
        // A page of zero or more shows that the sprite was given a place in the atlas, not just a
        // name.
        EXPECT_GE(SpriteLibrary::Atlas().Info(id).page, 0) << name;
    }
    EXPECT_TRUE(Logger::Captured().empty());
}

TEST_F(SpriteLibraryTest, MissingNameGivesMinusOneAndLogsOnce) {
    RegisterBuiltInSprites();
    SpriteLibrary::Build();
    EXPECT_EQ(SpriteLibrary::Find("no_such_sprite"), -1);
    EXPECT_EQ(SpriteLibrary::Find("no_such_sprite"), -1);
    // Two failed lookups leave one message, so a missing name asked for repeatedly does not flood
    // the log.
    ASSERT_EQ(Logger::Captured().size(), 1u);
    EXPECT_TRUE(Logger::CapturedContains("Sprite 'no_such_sprite' not found"));
}

TEST_F(SpriteLibraryTest, RegisteringAfterTheBuildIsRefused) {
    SpriteLibrary::Build();
    EXPECT_EQ(SpriteLibrary::Register("late", PixelImage(4, 4)), -1);
    EXPECT_TRUE(Logger::CapturedContains("after the atlas was built"));
    // The refused sprite must not have slipped into the atlas either.
    EXPECT_EQ(SpriteLibrary::Atlas().Find("late"), -1);
}

TEST_F(SpriteLibraryTest, ImagesTakeTheSpritesSliceMargins) {
    const int panel = SpriteLibrary::Register("panel", PixelImage(32, 32, Rgba8{255, 255, 255, 255}));
    const int plain = SpriteLibrary::Register("plain", PixelImage(8, 8, Rgba8{255, 255, 255, 255}));
    // The second value is the bottom margin and the fourth the top, as the checks below confirm.
    SpriteLibrary::SetSliceBorder(panel, {4, 5, 6, 7});
    SpriteLibrary::SetSliceBorder(-1, {1, 1, 1, 1});  // unknown: ignored
    SpriteLibrary::Build();
    Image image;
    // Choosing a sprite by name also brings its margins into the image's own sliceBorder.
    image.SetSprite("panel");
    EXPECT_TRUE(image.IsSliced());
    EXPECT_EQ(image.sliceBorder.bottom, 5);
    EXPECT_EQ(image.sliceBorder.top, 7);
    // Switching to a sprite without margins drops the old ones.
    image.SetSprite("plain");
    EXPECT_EQ(image.sprite, plain);
    EXPECT_FALSE(image.IsSliced());
    // Only two sprites are registered here, so id 99 is unknown and must yield no left margin.
    EXPECT_FALSE(SpriteLibrary::SliceBorder(99).left > 0);
}
