#include "engine/render/frame_builder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_list.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace {
// Sum of the triangles' areas in pixels.
float Area(const RenderBatch& batch) {
    float area = 0;
    const auto& v = batch.vertices();
    const auto& idx = batch.indices();
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const RenderVertex &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

class FrameBuilderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SpriteLibrary::Reset();
        RegisterBuiltInSprites();
        SpriteLibrary::Build();
        image = GameObject::Create("image")->AddComponent<Image>();
        item.kind = UiDrawItem::Kind::Image;
        item.image = image;
        item.pixelsPerUnit = 1;
        // A 100 x 50 rectangle with its bottom-left corner at (10, 20).
        item.corners[0] = {10, 20}, item.corners[1] = {110, 20}, item.corners[2] = {110, 70};
        item.corners[3] = {10, 70};
        batch.Begin(200);
    }
    void TearDown() override {
        World::Reset();
        SpriteLibrary::Reset();
    }
    Image* image = nullptr;
    UiDrawItem item;
    RenderBatch batch;
    FrameBuilder builder;
};
}  // namespace

TEST_F(FrameBuilderTest, FilledImagesCoverTheirShare) {
    struct Case {
        Image::FillMethod method;
        float amount;
        float expectedArea;
    };
    const Case cases[] = {
        {Image::FillMethod::None, 0.3f, 5000},        {Image::FillMethod::Horizontal, 0.3f, 1500},
        {Image::FillMethod::Vertical, 0.5f, 2500},    {Image::FillMethod::Radial360, 0.25f, 1250},
        {Image::FillMethod::Radial360, 0.625f, 3125},  // passes one corner, ends on the next
        {Image::FillMethod::Radial360, 0.0f, 0},
    };
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillAmount = c.amount;
        batch.Begin(200);
        builder.AddUiItems(batch, {item}, nullptr);
        EXPECT_NEAR(Area(batch), c.expectedArea, 1.0f) << static_cast<int>(c.method) << " " << c.amount;
    }
}

TEST_F(FrameBuilderTest, QuadsFlipToTopLeftOriginAndClipsSplitBatches) {
    builder.AddUiItems(batch, {item}, nullptr);
    ASSERT_EQ(batch.vertices().size(), 4u);
    EXPECT_EQ(batch.vertices()[0].x, 10);
    EXPECT_EQ(batch.vertices()[0].y, 180);  // bottom-left corner: 200 - 20

    UiDrawItem clipped = item;
    clipped.clipped = true;
    clipped.clip = {0, 0, 50, 100};
    batch.Begin(200);
    builder.AddUiItems(batch, {item, item, clipped, clipped, item}, nullptr);
    ASSERT_EQ(batch.commands().size(), 3u);
    EXPECT_EQ(batch.commands()[0].indexCount, 12);
    EXPECT_TRUE(batch.commands()[1].clipped);
    EXPECT_EQ(batch.commands()[1].clipY, 100);  // top edge of the clip, from the top: 200 - 100
    EXPECT_EQ(batch.commands()[1].clipHeight, 100);
    EXPECT_FALSE(batch.commands()[2].clipped);
}

TEST_F(FrameBuilderTest, SlicedImagesKeepTheirCornersAtAnySize) {
    // "rounded_box" is 128 pixels square; 16-pixel margins drawn at half a canvas unit per pixel and
    // two screen pixels per unit: 16-pixel corners on screen, whatever the rectangle's size.
    image->SetSprite("rounded_box");
    image->sliceBorder = {16, 16, 16, 16};
    image->sliceScale = 0.5f;
    item.pixelsPerUnit = 2;
    const SpriteInfo& info = SpriteLibrary::Atlas().Info(image->sprite);
    builder.AddUiItems(batch, {item}, nullptr);
    ASSERT_EQ(batch.vertices().size(), 36u);  // nine quads
    ASSERT_EQ(batch.commands().size(), 1u);   // still one draw
    EXPECT_NEAR(Area(batch), 5000, 1.0f);
    // The first quad is the bottom-left corner: 16 x 16 pixels showing 16 x 16 of the sprite.
    const auto& v = batch.vertices();
    EXPECT_NEAR(v[1].x - v[0].x, 16, 1e-3f);
    EXPECT_NEAR(v[0].y - v[3].y, 16, 1e-3f);
    const float pageWidth = static_cast<float>(info.rect.width) / (info.u1 - info.u0);
    EXPECT_NEAR((v[1].u - v[0].u) * pageWidth, 16, 1e-2f);

    // Narrower than its two margins: they shrink together and the middle column disappears.
    item.corners[1].x = item.corners[2].x = 30;  // 20 pixels wide
    batch.Begin(200);
    builder.AddUiItems(batch, {item}, nullptr);
    EXPECT_EQ(batch.vertices().size(), 24u);
    EXPECT_NEAR(Area(batch), 20 * 50, 1.0f);
    EXPECT_NEAR(batch.vertices()[1].x - batch.vertices()[0].x, 10, 1e-3f);
}

TEST_F(FrameBuilderTest, TiledSpritesRepeatAndDrawOnlyWhatIsOnScreen) {
    // A 100 x 100 viewport showing 10 world units: 10 pixels per unit, the origin at its centre.
    Screen::width = Screen::height = 100;
    GameObject::Create("Main Camera")->AddComponent<Camera>()->orthographicSize = 5;
    auto* tiles = GameObject::Create("tiles")->AddComponent<SpriteRenderer>();
    tiles->SetSprite("white");
    tiles->tileSize = {1, 1};
    const SpriteInfo& info = SpriteLibrary::Atlas().Info(tiles->sprite);
    struct Case {
        Vector2 size;
        std::size_t quads;
        float area;
    };
    const Case cases[] = {
        {{4, 2}, 8, 800},         // whole tiles
        {{2.5f, 1}, 3, 250},      // the last tile cut in half
        {{400, 400}, 100, 1e4f},  // only the 10 x 10 tiles on screen
    };
    for (const Case& c : cases) {
        tiles->size = c.size;
        RenderBatch world;
        builder.Build(world, nullptr, false);
        EXPECT_EQ(world.vertices().size(), 4 * c.quads) << c.size.x;
        EXPECT_NEAR(Area(world), c.area, 1.0f) << c.size.x;
        if (c.size.x == 2.5f) {
            // The cut tile shows the left half of the sprite.
            const RenderVertex& left = world.vertices()[8];
            const RenderVertex& right = world.vertices()[9];
            EXPECT_NEAR(right.u - left.u, (info.u1 - info.u0) / 2, 1e-5f);
        }
    }
    tiles->tileSize = {1e-6f, 1e-6f};  // absurdly small tiles draw nothing rather than flood the batch
    RenderBatch world;
    builder.Build(world, nullptr, false);
    EXPECT_TRUE(world.vertices().empty());
    Screen::width = Screen::kReferenceWidth;
    Screen::height = Screen::kReferenceHeight;
    World::Reset();
    RenderList::Clear();
}

TEST_F(FrameBuilderTest, SpritesWhollyOffScreenAreLeftOutButAnyThatReachInAreDrawn) {
    // A 100 x 100 viewport showing 10 world units, the view spanning -5..5 on both axes.
    Screen::width = Screen::height = 100;
    GameObject::Create("Main Camera")->AddComponent<Camera>()->orthographicSize = 5;
    struct Case {
        const char* what;
        Vector2 position, size, pivot;
        float rotation;
        Vector3 parentScale;
        bool drawn;
    };
    const Case cases[] = {
        {"far away", {40, 0}, {1, 1}, {0.5f, 0.5f}, 0, {1, 1, 1}, false},
        {"just past the corner", {6, 6}, {1, 1}, {0.5f, 0.5f}, 0, {1, 1, 1}, false},
        {"wide, its centre off screen", {12, 0}, {16, 1}, {0.5f, 0.5f}, 0, {1, 1, 1}, true},
        {"a beam from its base, turned in", {0, -9}, {1, 6}, {0.5f, 0}, 0, {1, 1, 1}, true},
        {"a beam from its base, turned away", {0, -9}, {1, 6}, {0.5f, 0}, 180, {1, 1, 1}, false},
        {"small, under a parent that scales it up", {0, -7}, {1, 1}, {0.5f, 0.5f}, 0, {6, 6, 1}, true},
        {"small, under a parent that scales it down",
         {0, -5.9f},
         {1, 1},
         {0.5f, 0.5f},
         0,
         {0.5f, 0.5f, 1},
         false},
        {"pivot outside the sprite", {9, 0}, {1, 1}, {6, 0.5f}, 0, {1, 1, 1}, true},
    };
    for (const Case& c : cases) {
        GameObject* parent = GameObject::Create("parent");
        parent->transform.localPosition = {c.position.x, c.position.y};
        parent->transform.localScale = c.parentScale;
        GameObject* o = GameObject::Create("s", parent);
        o->transform.SetLocalRotation(c.rotation);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite("white");
        r->size = c.size;
        r->useSpritePivot = false;
        r->pivot = c.pivot;
        RenderBatch world;
        builder.Build(world, nullptr, false);
        EXPECT_EQ(!world.vertices().empty(), c.drawn) << c.what;
        Destroy(parent);
        World::FlushDestroys();
    }
    Screen::width = Screen::kReferenceWidth;
    Screen::height = Screen::kReferenceHeight;
    RenderList::Clear();
}
