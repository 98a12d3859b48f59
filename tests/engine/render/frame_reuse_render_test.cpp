// A frame composed from the kept image of the frames before it must show exactly what a full redraw
// shows, whatever changed: the top of the picture, the world below it, a text's letters, the
// background. Two software renderers draw the same world, one reusing and one redrawing everything.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_list.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "sdl_test_surface.h"

namespace {
/// Where a renderer draws: a memory surface (as screenshots do), or a window's own surface, whose
/// format differs, on SDL's dummy video driver (as a software window does).
struct Output {
    std::unique_ptr<SdlTestSurface> memory;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<uint8_t> pixels;

    explicit Output(bool inWindow) {
        if (!inWindow) {
            memory = std::make_unique<SdlTestSurface>(108, 192);
            renderer = memory->renderer;
            return;
        }
        window = SDL_CreateWindow("reuse", 0, 0, 108, 192, SDL_WINDOW_HIDDEN);
        if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    ~Output() {
        if (window && renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
    const std::vector<uint8_t>& Read() {
        pixels.assign(108 * 192 * 4, 0);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), 108 * 4);
        return pixels;
    }
};

class FrameReuseRenderTest : public ::testing::TestWithParam<bool> {
  protected:
    static void SetUpTestSuite() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    static void TearDownTestSuite() {
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    void SetUp() override {
        if (GetParam() && !videoStarted) GTEST_SKIP() << "no dummy video driver: " << SDL_GetError();
        ASSERT_NE(reused.renderer, nullptr) << SDL_GetError();
        ASSERT_NE(redrawn.renderer, nullptr) << SDL_GetError();
        SpriteLibrary::Reset();
        RegisterBuiltInSprites();
        SpriteLibrary::Build();
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->orthographicSize = 5;
    }
    void TearDown() override {
        for (Label* label : labels) RenderList::Remove(label);
        World::Reset();
        RenderList::Clear();
        SpriteLibrary::Reset();
        Screen::width = Screen::kReferenceWidth;
        Screen::height = Screen::kReferenceHeight;
    }
    SpriteRenderer* Box(Vector2 position, Vector2 size, Color color, int order) {
        GameObject* o = GameObject::Create("box");
        o->transform.localPosition = position;
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite("white");
        r->size = size;
        r->color = color;
        r->sortingOrder = order;
        return r;
    }
    Label* AddLabel(GameObject* o, const char* text, float size) {
        auto* label = o->AddComponent<Label>();
        label->text = text;
        label->fontSize = size;
        RenderList::Add(label);
        labels.push_back(label);
        return label;
    }
    /// Rows of the two pictures that differ (0: the same to the byte).
    int DifferingRows() {
        const std::vector<uint8_t>& a = reused.Read();
        const std::vector<uint8_t>& b = redrawn.Read();
        int rows = 0;
        for (int y = 0; y < 192; ++y)
            rows += std::memcmp(a.data() + y * 108 * 4, b.data() + y * 108 * 4, 108 * 4) != 0;
        return rows;
    }

    static inline bool videoStarted = false;
    Output reused{GetParam()}, redrawn{GetParam()};
    Camera* camera = nullptr;
    std::vector<Label*> labels;
};
}  // namespace

TEST_P(FrameReuseRenderTest, ComposedFramesMatchAFullRedrawWhateverChanges) {
    // A battle under a pause menu, in small: tiled and turned world sprites, a ship's name in the
    // world, a translucent dim over everything, a popup with a caption.
    Box({0, 0}, {40, 40}, Color(0.2f, 0.3f, 0.9f), -5);
    SpriteRenderer* ship = Box({-1, 1}, {3, 3}, Color(1, 0.5f, 0, 0.5f), 1);
    Box({1.5f, -2}, {2.5f, 2}, Color(0, 1, 0), 2)->transform().SetLocalRotation(30);
    GameObject* grid = GameObject::Create("grid");
    auto* tiles = grid->AddComponent<SpriteRenderer>();
    tiles->SetSprite("soft_circle");
    tiles->color = Color(0.9f, 0.2f, 0.6f, 0.6f);
    tiles->size = {6, 6};
    tiles->tileSize = {2.5f, 2.5f};
    tiles->sortingOrder = 4;
    GameObject* name = GameObject::Create("Ship Name");
    name->transform.localPosition = {0, 3};
    Label* shipName = AddLabel(name, "USER 12", 1);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* dim = GameObject::Create("Dim", canvas);
    dim->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {1080, 1920});
    dim->AddComponent<Image>()->color = Color(0, 0, 0, 0.5f);
    GameObject* popup = GameObject::Create("Popup", canvas);
    popup->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, -200}, {800, 600});
    popup->AddComponent<Image>()->color = Color(0.95f, 0.9f, 0.8f, 0.9f);
    GameObject* caption = GameObject::Create("Caption", popup);
    caption->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 100}, {700, 200});
    AddLabel(caption, "PAUSED", 120);

    SdlRenderer fast(reused.renderer, {}), full(redrawn.renderer, {});
    full.SetFrameReuse(false);
    struct Step {
        const char* what;
        std::function<void()> change;
        bool keepsSome;  // a still frame after this change takes part of its picture from the kept image
    };
    const Step steps[] = {
        {"nothing moves", [] {}, true},
        {"the popup grows",
         [&] {
             popup->transform.localScale = {1.1f, 1.1f, 1};
         },
         true},
        {"the ship moves under the dim",
         [&] {
             ship->transform().localPosition = {-0.7f, 1.2f};
         },
         true},
        {"the ship's name changes letters, not size", [&] { shipName->text = "USER 21"; }, true},
        {"the background colour changes", [&] { camera->backgroundColor = Color::Hex(0x202830); }, true},
        {"the dim goes", [&] { dim->SetActive(false); }, true},
    };
    for (const Step& step : steps) {
        step.change();
        for (int frame = 0; frame < 4; ++frame) {
            fast.Render();
            full.Render();
            EXPECT_EQ(DifferingRows(), 0) << step.what << ", frame " << frame;
        }
        // Three frames alike make the kept image; the fourth draws only what follows it.
        if (step.keepsSome) {
            EXPECT_EQ(fast.lastReused(), static_cast<int>(fast.lastBatch().indices().size())) << step.what;
            EXPECT_LT(fast.drawCalls(), full.drawCalls()) << step.what;
        }
    }
    // Something on top moving every frame: the still world under it is still kept.
    for (int frame = 0; frame < 6; ++frame) {
        popup->transform.localScale = {1 + 0.02f * frame, 1 + 0.02f * frame, 1};
        fast.Render();
        full.Render();
        EXPECT_EQ(DifferingRows(), 0) << "popup frame " << frame;
    }
    EXPECT_GT(fast.lastReused(), 0);
    EXPECT_LT(fast.lastReused(), static_cast<int>(fast.lastBatch().indices().size()));
}

TEST_P(FrameReuseRenderTest, ASmallMoverIsRedrawnWhereItMovesAndAWorldMovingEverywhereInFull) {
    // Over a still world with a translucent panel and a caption: a small marker that pulses (the
    // hangar's selected spot) is redrawn only where it was and is; a big sprite moving across the
    // whole view is drawn in full. Both with rectangle copies (a copy reaching into the redrawn area
    // is redrawn whole) and with triangles alone.
    Box({0, 0}, {40, 40}, Color(0.2f, 0.3f, 0.9f), -5);
    SpriteRenderer* marker = Box({1, -2}, {0.8f, 0.8f}, Color(1, 0.9f, 0.2f, 0.8f), 3);
    SpriteRenderer* sweep = Box({0, 0}, {9, 9}, Color(0, 1, 0, 0.3f), 4);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create("Panel", canvas);
    panel->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 600}, {800, 300});
    panel->AddComponent<Image>()->color = Color(1, 1, 1, 0.4f);
    GameObject* caption = GameObject::Create("Caption", panel);
    caption->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {700, 200});
    AddLabel(caption, "HANGAR", 120);
    SdlRenderer fast(reused.renderer, {}), full(redrawn.renderer, {});
    full.SetFrameReuse(false);
    for (const bool rectangles : {true, false}) {
        fast.SetSoftwareRectangles(rectangles);
        full.SetSoftwareRectangles(rectangles);
        sweep->gameObject->SetActive(false);
        int partial = 0;
        for (int frame = 0; frame < 8; ++frame) {
            const float s = 1 + 0.25f * (frame % 4);  // shrinking back leaves its old edge to redraw
            marker->transform().localScale = {s, s, 1};
            fast.Render();
            full.Render();
            ASSERT_EQ(DifferingRows(), 0) << "marker frame " << frame << (rectangles ? "" : ", triangles");
            if (fast.lastDamaged() >= 0) {
                ++partial;
                EXPECT_LT(fast.lastDamaged(), 108 * 192 / 4) << "frame " << frame;
            }
        }
        EXPECT_GE(partial, 4) << (rectangles ? "copies" : "triangles");
        sweep->gameObject->SetActive(true);
        for (int frame = 0; frame < 6; ++frame) {
            sweep->transform().localPosition = {0.3f * frame, -0.2f * frame};
            fast.Render();
            full.Render();
            ASSERT_EQ(DifferingRows(), 0) << "sweep frame " << frame;
            EXPECT_EQ(fast.lastDamaged(), -1) << "most of the view changes: drawn in full";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Outputs, FrameReuseRenderTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "InAWindow" : "OnAMemorySurface";
                         });
