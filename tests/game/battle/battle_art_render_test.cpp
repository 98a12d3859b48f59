// The game's whole atlas drawn by the software renderer the headless runs use.
#include <gtest/gtest.h>

#include "../../engine/render/sdl_test_surface.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_list.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/art/game_art.h"

namespace {
TEST(BattleArtRenderTest, AScreenSizedCoverFillsTheScreenWithTheFullAtlas) {
    // A loading cover or a dimmer is a plain rectangle stretched over 1080 x 1920 pixels from a few
    // texels of the atlas; wherever the atlas puts the rest of the art, every pixel takes its colour.
    SpriteLibrary::Reset();
    RegisterBuiltInSprites();
    GameArt::RegisterAll();
    SpriteLibrary::Build();
    GameObject::Create("Main Camera")->AddComponent<Camera>()->orthographicSize = 5;
    GameObject* hud = GameObject::Create("hud");
    hud->AddComponent<Canvas>();
    hud->AddComponent<RectTransform>();
    GameObject* cover = GameObject::Create("cover", hud);
    cover->AddComponent<RectTransform>()->Stretch();
    const Color red(1, 0, 0);
    cover->AddComponent<Image>()->color = red;
    {
        SdlTestSurface target{Screen::kReferenceWidth, Screen::kReferenceHeight};
        ASSERT_NE(target.renderer, nullptr);
        SdlRenderer renderer(target.renderer, {});
        renderer.Render();
        for (const int x : {2, 540, 1077})
            for (const int y : {2, 500, 1000, 1917}) EXPECT_TRUE(Near(target.At(x, y), red)) << x << "," << y;
    }
    World::Reset();
    RenderList::Clear();
    SpriteLibrary::Reset();
    Screen::width = Screen::kReferenceWidth;
    Screen::height = Screen::kReferenceHeight;
}
}  // namespace
