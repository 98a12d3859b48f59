// A baked backdrop (one opaque tile over the background colour, copied) must look like the tiled,
// tinted sprite it replaces drawn over the background, wherever the camera stands.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_list.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "sdl_test_surface.h"

namespace {
// Renders one world onto two surfaces of the same size and compares the pixels. SetUp fills the
// sprite library and makes the camera, and Layer adds the backdrop. The comparing test flips
// bakedBackdrop on that one layer between two Render calls, so one surface gets the baked picture
// and the other the tiled one. World, sprites, render list and screen size are static state, which
// TearDown resets for later tests.
class BakedBackdropRenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(baked.renderer, nullptr) << SDL_GetError();
        SpriteLibrary::Reset();
        RegisterBuiltInSprites();
        SpriteLibrary::Build();
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = Color::Hex(0x120A26);
    }
    void TearDown() override {
        World::Reset();
        RenderList::Clear();
        SpriteLibrary::Reset();
        Screen::width = Screen::kReferenceWidth;
        Screen::height = Screen::kReferenceHeight;
    }
    SpriteRenderer* Layer(bool bake) {
        GameObject* o = GameObject::Create("Far");
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite("soft_circle");
        // 40 units hold 16 tiles of 2.5 each way; the layer reaches 20 units from the origin, past
        // the view's edge at each camera position used here.
        r->size = {40, 40};
        r->tileSize = {2.5f, 2.5f};
        r->useSpritePivot = false;
        r->color = Color::Hex(0xD9B8FF, 0.6f);
        r->sortingOrder = -110;
        r->bakedBackdrop = bake;
        return r;
    }
    /// Pixels of the two pictures that neither match nor have a match next to them.
    int Differing() const {
        int differing = 0;
        for (int y = 0; y < 192; ++y)
            for (int x = 0; x < 108; ++x) {
                // Rounding may shift an edge by one pixel, so a baked pixel passes if any of the
                // nine drawn pixels around it is close; clamping keeps that search inside the
                // picture.
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx)
                        near = Near(baked.At(x, y),
                                    drawn.At(std::clamp(x + dx, 0, 107), std::clamp(y + dy, 0, 191)), 0.03f);
                differing += !near;
            }
        return differing;
    }
    SdlTestSurface baked{108, 192}, drawn{108, 192};
    Camera* camera = nullptr;
};
}  // namespace

TEST_F(BakedBackdropRenderTest, LooksLikeTheTintedTilesOverTheBackgroundWhereverTheCameraStands) {
    SpriteRenderer* layer = Layer(true);
    GameObject* ship = GameObject::Create("ship");
    auto* hull = ship->AddComponent<SpriteRenderer>();
    hull->SetSprite("white");
    hull->color = Color(1, 0.5f, 0, 0.7f);
    SdlRenderer renderer(baked.renderer, {}), reference(drawn.renderer, {});
    for (const bool rectangles : {true, false}) {
        renderer.SetSoftwareRectangles(rectangles);
        reference.SetSoftwareRectangles(rectangles);
        // At 19.2 pixels per unit (192 pixels for 10 units) 0.37 is about 7.1 pixels, so tile
        // edges fall between whole pixels; 3.5 and -7.9 move the view by more than one tile.
        for (const Vector2 at :
             {Vector2{0, 0}, Vector2{0.37f, -1.21f}, Vector2{3.5f, 2.26f}, Vector2{-7.9f, 4.1f}}) {
            SCOPED_TRACE(testing::Message()
                         << "camera at " << at.x << ", " << at.y << (rectangles ? "" : ", triangles"));
            camera->transform().SetPosition({at.x, at.y, 0});
            layer->bakedBackdrop = true;
            renderer.Render();
            // Proves the baked path was taken; without this, two pictures drawn the tiled way
            // would also match.
            EXPECT_TRUE(renderer.lastBatch().backgroundCovered);
            EXPECT_EQ(renderer.lastBatch().bakedTiles().size(), 1u);
            layer->bakedBackdrop = false;
            reference.Render();
            // Integer division gives 103, so up to 102 of the 20736 pixels may differ.
            EXPECT_LT(Differing(), 108 * 192 / 200) << "a seam, a wrong tint or a shifted tile";
        }
    }
    // The baked tile follows the tint and the background colour.
    for (int change = 0; change < 2; ++change) {
        // The changes add up: the second pass keeps this new tint. Both passes run with triangles
        // and the last camera position, as the loop above left them.
        if (change == 0) layer->color = Color::Hex(0x3FD9C8, 0.3f);
        if (change == 1) camera->backgroundColor = Color::Hex(0x1A0E08);
        layer->bakedBackdrop = true;
        renderer.Render();
        layer->bakedBackdrop = false;
        reference.Render();
        EXPECT_LT(Differing(), 108 * 192 / 200) << "change " << change;
    }
}

TEST_F(BakedBackdropRenderTest, ALayerThatLeavesPartOfTheViewOpenKeepsTheBackgroundFill) {
    SpriteRenderer* layer = Layer(true);
    layer->size = {3, 3};  // much smaller than the view
    SdlRenderer renderer(baked.renderer, {});
    renderer.Render();
    EXPECT_FALSE(renderer.lastBatch().backgroundCovered);
    // The layer covers 1.5 units, about 29 pixels, either side of the centre (54, 96), so this
    // corner pixel shows background alone.
    EXPECT_TRUE(Near(baked.At(2, 2), camera->backgroundColor));
}
