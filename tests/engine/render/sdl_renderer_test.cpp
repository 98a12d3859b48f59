#include "engine/render/sdl/sdl_renderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/fx/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_list.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "sdl_test_surface.h"
#include "tests/support/scratch.h"

namespace {
// A 108 x 192 viewport showing 10 world units of height: 19.2 pixels per unit, origin at (54, 96).
class SdlRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
        SpriteLibrary::Reset();
        RegisterBuiltInSprites();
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
    SpriteRenderer* Box(Vector2 position, Vector2 size, Color color, int order = 0) {
        GameObject* o = GameObject::Create("box");
        o->transform.localPosition = position;
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite("white");
        r->size = size;
        r->color = color;
        r->sortingOrder = order;
        return r;
    }
    SdlTestSurface target{108, 192};
    const Color background = Color::Hex(0x0B1020);
    const Color red = Color(1, 0, 0), green = Color(0, 1, 0), blue = Color(0, 0, 1), yellow = Color(1, 1, 0);
};
}  // namespace

TEST_F(SdlRendererTest, DrawsSpritesBySortingOrderThenCreationInOneCall) {
    Box({-0.5f, 0}, {2, 2}, green, 1);  // created first but drawn above the red box
    Box({-1.5f, 0}, {2, 2}, red, 0);
    Box({1.5f, 3}, {2, 2}, blue, 5);
    Box({2.0f, 3}, {2, 2}, yellow, 5);  // same order, created later: on top
    Box({0, -4}, {2, 2}, red)->gameObject->SetActive(false);

    SdlRenderer renderer(target.renderer, {});
    renderer.SetSoftwareRectangles(false);  // every quad as triangles: the batching alone
    renderer.Render();
    EXPECT_EQ(Screen::width, 108);
    EXPECT_EQ(Screen::height, 192);
    EXPECT_TRUE(Near(target.At(15, 96), red));
    EXPECT_TRUE(Near(target.At(35, 96), green));  // the overlap
    EXPECT_TRUE(Near(target.At(55, 96), green));
    EXPECT_TRUE(Near(target.At(70, 96), background));
    EXPECT_TRUE(Near(target.At(68, 154), blue));
    EXPECT_TRUE(Near(target.At(88, 154), yellow));     // the overlap
    EXPECT_TRUE(Near(target.At(54, 19), background));  // the inactive box
    EXPECT_EQ(renderer.drawCalls(), 1);
}

TEST_F(SdlRendererTest, PlacesTheSpriteByItsPivotAndTurnsItAboutIt) {
    SpriteRenderer* r = Box({0, -3}, {1, 2}, green);
    r->useSpritePivot = false;
    r->pivot = {0, 0};  // bottom-left corner at the position: covers x 0..1, y -3..-1
    SdlRenderer renderer(target.renderer, {});
    renderer.Render();
    EXPECT_TRUE(Near(target.At(60, 45), green));
    EXPECT_TRUE(Near(target.At(60, 70), green));
    EXPECT_TRUE(Near(target.At(50, 45), background));

    r->transform().SetLocalRotation(90);  // now covers x -2..0, y -3..-2
    renderer.Render();
    EXPECT_TRUE(Near(target.At(40, 45), green));
    EXPECT_TRUE(Near(target.At(60, 45), background));
}

TEST_F(SdlRendererTest, WorldLabelIsDrawnAtItsObject) {
    GameObject* o = GameObject::Create("Ship Name");
    o->transform.localPosition = {0, 3};
    auto* label = o->AddComponent<Label>();
    label->text = "HHHH";
    label->fontSize = 1;  // world units: 19 pixels
    label->color = yellow;
    RenderList::Add(label);

    SdlRenderer renderer(target.renderer, {});
    renderer.Render();
    ASSERT_TRUE(renderer.text().hasFont());
    int lit = 0;  // text pixels near (54, 153.6), none elsewhere
    for (int y = 140; y < 168; ++y)
        for (int x = 30; x < 78; ++x) lit += Near(target.At(x, y), yellow, 0.1f);
    EXPECT_GT(lit, 20);
    EXPECT_TRUE(Near(target.At(54, 60), background));
    EXPECT_EQ(renderer.drawCalls(), 1);
    RenderList::Remove(label);
}

TEST_F(SdlRendererTest, ScreenshotWritesWhatWasDrawn) {
    Box({0, 0}, {4, 4}, red);
    SdlRenderer renderer(target.renderer, {});
    renderer.Render();
    const std::string path = (ScratchRoot().string() + "/") + "render_test_shot.png";
    ASSERT_TRUE(renderer.SaveScreenshot(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 108);
    EXPECT_EQ(loaded->h, 192);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* centre = static_cast<const uint8_t*>(rgba->pixels) + 96 * rgba->pitch + 54 * 4;
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[1], 0);
    const auto* corner = static_cast<const uint8_t*>(rgba->pixels);
    EXPECT_EQ(corner[2], 0x20);  // background blue channel
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::remove(path.c_str());
}

TEST_F(SdlRendererTest, CanvasItemsDrawOverTheWorldAndKeepTheirLabelsOutOfIt) {
    Box({0, 0}, {8, 8}, red, 100);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create("Panel", canvas);
    panel->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {540, 540});  // 54 x 54 pixels here
    panel->AddComponent<Image>()->color = blue;
    GameObject* caption = GameObject::Create("Caption", canvas);
    caption->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 700}, {1000, 200});
    auto* label = caption->AddComponent<Label>();
    label->text = "TITLE";
    label->fontSize = 120;
    RenderList::Add(label);  // registered, but its canvas draws it: once, not also in the world

    SdlRenderer renderer(target.renderer, {});
    renderer.SetSoftwareRectangles(false);
    renderer.Render();
    EXPECT_TRUE(Near(target.At(54, 96), blue));
    EXPECT_TRUE(Near(target.At(54 - 24, 96 + 24), blue));
    EXPECT_TRUE(Near(target.At(54 - 30, 96), red));
    EXPECT_EQ(renderer.drawCalls(), 2);  // world and panel share the atlas: one run; then the caption
    RenderList::Remove(label);
}

TEST_F(SdlRendererTest, RectangleCopiesDrawTheSamePictureAsTriangles) {
    // Tinted and translucent boxes, one reaching far off screen, one turned, mirrored arrows, a
    // scaled tiled grid, a translucent panel and a caption: what the software path copies as
    // rectangles must look the same as the triangles it replaces, in the same order.
    Box({0, 0}, {40, 40}, Color(0.2f, 0.3f, 0.9f), -5);
    Box({-1, 1}, {3, 3}, Color(1, 0.5f, 0, 0.5f), 1);
    Box({1.5f, -2}, {2.5f, 2}, green, 2)->transform().SetLocalRotation(30);
    Box({2, 2}, {2, 2}, yellow, 3);
    for (const Vector3 mirror : {Vector3{-1, 1, 1}, Vector3{1, -1, 1}}) {  // pointing left; upside down
        SpriteRenderer* arrow = Box({-1.5f, mirror.x < 0 ? -2.5f : 3.2f}, {2.4f, 2}, Color(1, 1, 1, 0.8f), 3);
        arrow->SetSprite("triangle");
        arrow->transform().localScale = mirror;
    }
    GameObject* grid = GameObject::Create("grid");
    auto* tiles = grid->AddComponent<SpriteRenderer>();
    tiles->SetSprite("white");  // hard edges: the two paths may not pick different rim texels
    tiles->color = Color(0.9f, 0.2f, 0.6f, 0.6f);
    tiles->size = {6, 6};  // the last row and column of tiles are cut short
    tiles->tileSize = {2.5f, 2.5f};
    tiles->transform().localScale = {0.8f, 0.8f, 1};
    tiles->sortingOrder = 4;
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create("Panel", canvas);
    panel->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, -500}, {800, 400});
    panel->AddComponent<Image>()->color = Color(1, 1, 1, 0.4f);
    GameObject* caption = GameObject::Create("Caption", canvas);
    caption->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 700}, {1000, 200});
    auto* label = caption->AddComponent<Label>();
    label->text = "TITLE";
    label->fontSize = 150;

    SdlTestSurface copied{108, 192}, filled{108, 192};
    SdlRenderer fast(copied.renderer, {}), triangles(filled.renderer, {});
    triangles.SetSoftwareRectangles(false);
    fast.Render();
    triangles.Render();
    int rects = 0;
    for (const RenderCommand& c : fast.lastBatch().commands()) rects += c.rect;
    EXPECT_GE(rects, 4) << "the background, the boxes, the tiles and the panel are copied";
    // The two may round an edge to the neighbouring pixel (the triangle rasteriser has rules of its
    // own): a pixel matches when the other picture has its colour there or next to it.
    int differing = 0;
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 108; ++x) {
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = Near(copied.At(x, y),
                                filled.At(std::clamp(x + dx, 0, 107), std::clamp(y + dy, 0, 191)));
            differing += !near;
        }
    // Where two translucent edges meet, both may be off by one: allow a few edge lines, far fewer
    // than a seam between tiles, a wrong tint or a misplaced quad would leave.
    EXPECT_LT(differing, 108 * 192 / 100) << differing << " pixels differ";
}

TEST_F(SdlRendererTest, LiveParticlesAreDrawnAtTheirPlaceWithTheirSystemsOrder) {
    Box({2, 0}, {2, 2}, red, 20);  // above the particles
    GameObject* o = GameObject::Create("Sparks", nullptr, false);
    o->transform.localPosition = {1, 0};
    auto* sparks = o->AddComponent<ParticleSystem>();
    sparks->sprite = SpriteLibrary::Find("white");
    sparks->burstCount = 5;
    sparks->speedMin = sparks->speedMax = 0;
    sparks->sizeStart = sparks->sizeEnd = 2;
    sparks->colorStart = sparks->colorEnd = green;
    o->SetActive(true);
    ASSERT_GT(sparks->aliveCount(), 0u);

    SdlRenderer renderer(target.renderer, {});
    renderer.Render();
    EXPECT_TRUE(Near(target.At(60, 96), green));  // x 0..2 in the world
    EXPECT_TRUE(Near(target.At(80, 96), red));    // where the box covers them
    EXPECT_TRUE(Near(target.At(40, 96), background));
}

TEST_F(SdlRendererTest, TurnedSpritesShowTheirPictureTurned) {
    // A picture with four coloured quarters shows which way it was drawn. SDL's software renderer
    // copies an axis-aligned pair of triangles as an unturned rectangle: a quarter turn must not look
    // like one, whole, cut into cells (a big sprite) or cut by the screen's edge.
    SpriteLibrary::Reset();
    RegisterBuiltInSprites();
    PixelImage quarters(16, 16);
    const Rgba8 bottomLeft = Rgba8::From(red), bottomRight = Rgba8::From(green), topRight = Rgba8::From(blue),
                topLeft = Rgba8::From(yellow);
    for (int y = 0; y < 16; ++y)  // row 0 is the top
        for (int x = 0; x < 16; ++x)
            quarters.SetPixel(x, y,
                              y < 8 ? (x < 8 ? topLeft : topRight) : (x < 8 ? bottomLeft : bottomRight));
    SpriteLibrary::Register("quarters", std::move(quarters));
    SpriteLibrary::Build();

    struct Placement {
        const char* label;
        Vector2 position;
        float size;
    };
    // 540 x 960 pixels over 10 units: 96 pixels a unit, 2.81 units from the centre to a side.
    const Placement placements[] = {
        {"whole", {0, 0}, 1},
        {"cut into cells", {0, 0}, 3},            // 288 pixels: cells of 96, across the quarters' edges
        {"at the screen's edge", {2.46f, 0}, 1},  // its right side reaches past the viewport
    };
    const struct {
        float degrees;
        Vector2 scale;
    } turns[] = {{0, {1, 1}}, {90, {1, 1}}, {180, {1, 1}}, {270, {1, 1}}, {90, {-1, 1}}};
    const struct {
        Vector2 local;  // the quarter's centre, in the sprite's own units
        Color color;
    } quarterCentres[] = {
        {{-0.25f, -0.25f}, red}, {{0.25f, -0.25f}, green}, {{0.25f, 0.25f}, blue}, {{-0.25f, 0.25f}, yellow}};
    for (const Placement& placement : placements)
        for (const auto& turn : turns) {
            SCOPED_TRACE(::testing::Message()
                         << placement.label << ", " << turn.degrees << " degrees, scale x " << turn.scale.x);
            SpriteRenderer* r = Box(placement.position, {placement.size, placement.size}, Color::White());
            r->SetSprite("quarters");
            r->transform().SetLocalRotation(turn.degrees);
            r->transform().localScale = {turn.scale.x, turn.scale.y, 1};
            SdlTestSurface big{540, 960};
            SdlRenderer renderer(big.renderer, {});
            renderer.Render();
            for (const auto& quarter : quarterCentres) {
                const Vector2 offset = Mathf::Rotate({quarter.local.x * turn.scale.x * placement.size,
                                                      quarter.local.y * turn.scale.y * placement.size},
                                                     turn.degrees);
                const Vector2 at = Camera::main->WorldToScreenPoint(
                    {placement.position.x + offset.x, placement.position.y + offset.y, 0});
                const Color seen = big.At(static_cast<int>(at.x), static_cast<int>(at.y));
                EXPECT_TRUE(Near(seen, quarter.color))
                    << "at (" << at.x << ", " << at.y << "): " << seen.r << ", " << seen.g << ", " << seen.b;
            }
            r->gameObject->SetActive(false);
        }
}
