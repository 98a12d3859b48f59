// Leaving out what would draw nothing (a wholly transparent quad, the empty cells of a big thin
// ring) must leave the picture as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/clear_regions.h"
#include "engine/render/render_list.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "sdl_test_surface.h"

namespace {
// Draws the same sprites with two renderers, each on its own surface, and checks that leaving out
// clear areas changes the amount filled but not the picture. SetUp registers a thin ring and an
// image with no pixel set, then builds the atlas; Sprite places them by name. Differing compares
// the two surfaces, while FilledArea measures how much a renderer's last batch covers. The static
// world, sprite library, render list and screen size are reset in TearDown.
class ClearRegionsRenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(culled.renderer, nullptr) << SDL_GetError();
        SpriteLibrary::Reset();
        RegisterBuiltInSprites();
        PixelImage ring(128, 128), nothing(16, 16);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) {
                // Distance from the image's centre to the pixel's centre, hence the 0.5. The band
                // is 6 pixels wide and covers about 13% of the image, so most of the ring's quad
                // is empty.
                const float r = std::hypot(x + 0.5f - 64, y + 0.5f - 64);
                if (r > 54 && r < 60) ring.SetPixel(x, y, {255, 255, 255, 220});
            }
        SpriteLibrary::Register("test_ring", ring);
        SpriteLibrary::Register("test_nothing", nothing);
        SpriteLibrary::Build();
        GameObject::Create("Main Camera")->AddComponent<Camera>()->orthographicSize = 5;
    }
    void TearDown() override {
        World::Reset();
        RenderList::Clear();
        SpriteLibrary::Reset();
        Screen::width = Screen::kReferenceWidth;
        Screen::height = Screen::kReferenceHeight;
    }
    // The name serves as both object name and sprite name, so it must already be registered in the
    // library.
    SpriteRenderer* Sprite(const char* name, Vector2 at, Vector2 size, Color color) {
        GameObject* o = GameObject::Create(name);
        o->transform.localPosition = at;
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(name);
        r->size = size;
        r->color = color;
        return r;
    }
    /// Pixels covered by the batch's triangles, overlaps counted again.
    static float FilledArea(const RenderBatch& batch) {
        float area = 0;
        const auto& v = batch.vertices();
        const auto& ix = batch.indices();
        for (std::size_t t = 0; t + 2 < ix.size(); t += 3) {
            const RenderVertex &a = v[ix[t]], &b = v[ix[t + 1]], &c = v[ix[t + 2]];
            // Half the cross product of two edges; the absolute value makes winding and mirroring
            // irrelevant. A 10 x 10 quad adds 50 for each of its two triangles, 100 in all.
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }
    int Differing() const {
        int differing = 0;
        for (int y = 0; y < 192; ++y)
            for (int x = 0; x < 108; ++x) {
                // A pixel passes if any of its nine neighbours in the other picture, itself
                // included, is close, which forgives edges that land one pixel apart.
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx)
                        near = Near(culled.At(x, y),
                                    whole.At(std::clamp(x + dx, 0, 107), std::clamp(y + dy, 0, 191)));
                differing += !near;
            }
        return differing;
    }
    SdlTestSurface culled{108, 192}, whole{108, 192};
};
}  // namespace

TEST_F(ClearRegionsRenderTest, AThinRingAndAnEmptySpriteDrawTheSamePictureWithLessFilled) {
    Sprite("white", {0, 0}, {40, 40}, Color(0.1f, 0.2f, 0.5f));
    // At 19.2 pixels per unit the ring's quad is about 182 pixels square, wider than the 108-pixel
    // view, with an empty middle about 4 units in radius.
    SpriteRenderer* ring = Sprite("test_ring", {0.3f, -0.4f}, {9.5f, 9.5f}, Color::Hex(0x39F5E0, 0.6f));
    Sprite("test_nothing", {1, 1}, {3, 3}, Color(1, 1, 1));
    SdlRenderer fast(culled.renderer, {}), full(whole.renderer, {});
    // This renderer is the reference: it draws the clear parts too.
    full.SetClearCulling(false);
    for (const bool rectangles : {true, false})
        for (const float turn : {0.0f, 20.0f}) {
            SCOPED_TRACE(testing::Message() << (rectangles ? "copies" : "triangles") << ", turned " << turn);
            ring->transform().SetLocalRotation(turn);
            fast.SetSoftwareRectangles(rectangles);
            full.SetSoftwareRectangles(rectangles);
            fast.Render();
            full.Render();
            EXPECT_LT(Differing(), 108 * 192 / 200);
            // Three of the four passes get here: triangles at both angles, and copies with the
            // ring turned by 20 degrees, when it is no longer an upright rectangle.
            if (!rectangles || turn != 0) {  // a copied rectangle is copied whole
                EXPECT_LT(FilledArea(fast.lastBatch()), FilledArea(full.lastBatch()) - 3000)
                    << "the ring's empty middle and the empty sprite are left out";
            }
        }
}

TEST_F(ClearRegionsRenderTest, FreeingTheAtlasPixelsOnceUploadedKeepsThePictureAndTheCulling) {
    Sprite("white", {0, 0}, {40, 40}, Color(0.1f, 0.2f, 0.5f));
    Sprite("test_ring", {0.3f, -0.4f}, {9.5f, 9.5f}, Color::Hex(0x39F5E0, 0.6f));
    // Mirrored both ways and tinted: with rectangle copies, a mirrored region made from the page.
    Sprite("test_ring", {-1.5f, 2.0f}, {-4.0f, -4.0f}, Color(1.0f, 0.6f, 0.3f, 0.8f));
    SdlRenderer kept(whole.renderer, {}), freeing(culled.renderer, {});
    kept.Render();  // uploads first: a renderer made after the pixels are freed would find none
    for (const bool rectangles : {true, false}) {
        SCOPED_TRACE(rectangles ? "copies" : "triangles");
        SpriteLibrary::Reset();  // a fresh atlas each time, uploaded again by both
        // Built-ins first, then the ring, as in SetUp: the sprites in the world were set before
        // this reset and are not set again.
        RegisterBuiltInSprites();
        PixelImage ring(128, 128);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x)
                if (const float r = std::hypot(x + 0.5f - 64, y + 0.5f - 64); r > 54 && r < 60)
                    ring.SetPixel(x, y, {255, 255, 255, 220});
        SpriteLibrary::Register("test_ring", ring);
        SpriteLibrary::Build();
        kept.SetSoftwareRectangles(rectangles);
        freeing.SetSoftwareRectangles(rectangles);
        freeing.SetReleaseAtlasPixels(true);
        // Must come before the other renderer's frames: both upload from the one shared atlas, and
        // that renderer frees its pixels.
        kept.Render();
        // The picture compared below is the second frame's, so drawing has to go on working after
        // the upload.
        for (int frame = 0; frame < 2; ++frame) freeing.Render();
        EXPECT_TRUE(SpriteLibrary::Atlas().Page(0).Empty());
        // No pixel may differ here, unlike in the test above, since both renderers cull and only
        // the freeing sets them apart.
        EXPECT_EQ(Differing(), 0);
        EXPECT_EQ(freeing.lastBatch().vertices().size(), kept.lastBatch().vertices().size())
            << "the clear cells are still left out";
    }
}

// Uses no fixture, so it resets the sprite library itself at both ends.
TEST(ClearRegions, ARegionIsClearOnlyWhenNothingAFilteredSampleReachesIsVisible) {
    SpriteLibrary::Reset();
    PixelImage dot(64, 64);
    dot.SetPixel(40, 20, {255, 0, 0, 1});  // barely visible still counts
    const int id = SpriteLibrary::Register("test_dot", dot);
    SpriteLibrary::Build();
    const SpriteInfo& s = SpriteLibrary::Atlas().Info(id);
    // The page size is read while the pixels are still there, because the second pass runs on a
    // page that is empty.
    const float w = static_cast<float>(SpriteLibrary::Atlas().Pages()[s.page].Width());
    const float h = static_cast<float>(SpriteLibrary::Atlas().Pages()[s.page].Height());
    auto clear = [&](float x0, float y0, float x1, float y1) {  // sprite texels
        // Shifts sprite texels by the sprite's place on the page, then divides by the page size to
        // get the 0..1 coordinates IsClear takes.
        return ClearRegions::IsClear(s.page, (s.rect.x + x0) / w, (s.rect.y + y0) / h, (s.rect.x + x1) / w,
                                     (s.rect.y + y1) / h);
    };
    for (const bool released : {false, true}) {
        SCOPED_TRACE(released ? "after the pixels were freed" : "with the pixels");
        if (released) {  // as a renderer does once it uploaded the pages
            // Has to precede ReleasePixels: what is clear can only be worked out while the pixels
            // exist, and the second pass expects the same answers without them.
            ClearRegions::Prepare();
            SpriteLibrary::ReleasePixels();
            ASSERT_TRUE(SpriteLibrary::Atlas().Pages()[s.page].Empty());
        }
        EXPECT_FALSE(clear(0, 0, 64, 64));
        EXPECT_TRUE(clear(0, 0, 24, 64)) << "left of the dot, blocks away";
        // The dot fills texel 40, from 40 to 41. A filtered sample at the region's right edge, 40,
        // blends texels 39 and 40 and so picks up the dot.
        EXPECT_FALSE(clear(0, 0, 40, 64)) << "ending right beside it: filtering reaches it";
        // The same from the other side: a sample at corner (41, 21) still blends in texel (40,
        // 20).
        EXPECT_FALSE(clear(41, 21, 44, 24)) << "starting right after it";
        // Starts 9 texels right of the dot and 19 past it in y, beyond the reach of filtering.
        EXPECT_TRUE(clear(50, 40, 64, 64));
        // An unknown page must answer false, since true would make a caller leave out something
        // that may be visible.
        EXPECT_FALSE(ClearRegions::IsClear(s.page + 100, 0, 0, 1, 1)) << "not an atlas page: drawn";
    }
    SpriteLibrary::Reset();
}
