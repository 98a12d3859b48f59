// The hangar's ship preview drawn through the shipped scene by the software renderer the headless runs
// use: every mounted turret shows its own picture, turned with its spot, also on the spots that face
// straight left and right.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "../../engine/render/sdl_test_surface.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_list.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/game_art.h"
#include "game/hangar/turret_changer.h"
#include "game/saved/loadout.h"
#include "tests/game/hangar/hangar_fixture.h"

namespace {
class ShipPreviewRenderTest : public HangarTest {
  protected:
    void SetUp() override {
        HangarTest::SetUp();
        SpriteLibrary::Reset();
        RegisterBuiltInSprites();
        GameArt::RegisterAgain();
        SpriteLibrary::Build();
    }
    void TearDown() override {
        HangarTest::TearDown();
        RenderList::Clear();
        SpriteLibrary::Reset();
        Screen::width = Screen::kReferenceWidth;
        Screen::height = Screen::kReferenceHeight;
    }

    /// Managers, the slots of `types` bought and mounted, then the hangar with its refit done.
    void Open(const std::array<int, TurretType::kMaxShipSlots>& types) {
        ReturningPlayer();
        StartManagers();
        Loadout loadout;
        loadout.types = types;
        ApplyLoadout(loadout);
        HangarScene::Register();
        SceneManager::LoadSceneNow(HangarScene::kName);
        ASSERT_TRUE(TurretChanger::Instance);
        StepSeconds(1);
    }

    /// Of sample points inside plain opaque parts of the model's picture, the share the screen shows
    /// in the picture's own colour where the model's transform puts them.
    static float ShareShownInPlace(const SpriteRenderer& model, const SdlTestSurface& screen) {
        const SpriteInfo& info = SpriteLibrary::Atlas().Info(model.sprite);
        const PixelImage& page = SpriteLibrary::Atlas().Page(info.page);
        const Transform& t = model.transform();
        int sampled = 0, shown = 0;
        for (int j = 1; j < 40; ++j)
            for (int i = 1; i < 40; ++i) {
                const float fx = i / 40.0f, fy = j / 40.0f;  // from the picture's bottom-left corner
                const int px = info.rect.x + static_cast<int>(fx * info.rect.width);
                const int py = info.rect.y + static_cast<int>((1 - fy) * info.rect.height);
                // Only texels amid opaque neighbours of their own colour: filtering cannot change them.
                const Color texel = page.GetPixel(px, py).ToColor();
                bool plain = true;
                for (int dy = -2; dy <= 2 && plain; ++dy)
                    for (int dx = -2; dx <= 2 && plain; ++dx) {
                        const Rgba8 near = page.GetPixel(px + dx, py + dy);
                        plain = near.a == 255 && Near(near.ToColor(), texel, 0.04f);
                    }
                if (!plain) continue;
                ++sampled;
                const Vector3 world = t.TransformPoint(
                    {(fx - info.pivot.x) * model.size.x, (fy - info.pivot.y) * model.size.y, 0});
                const Vector2 at = Camera::main->WorldToScreenPoint(world);
                shown += Near(screen.At(static_cast<int>(at.x), static_cast<int>(at.y)), texel, 0.1f);
            }
        return sampled > 0 ? static_cast<float>(shown) / sampled : 0;
    }
};
}  // namespace

TEST_F(ShipPreviewRenderTest, EveryMountedTurretShowsItsPictureTurnedWithItsSpot) {
    // The ship that showed broken pieces beside its hull: a twin gun on the right-hand spot and an
    // EMP gun on the left-hand one, a quarter turn from the screen's axes.
    Open({TurretType::kStayLazor, TurretType::kBig, TurretType::kDual, TurretType::kLazor, TurretType::kLazor,
          TurretType::kEMP, TurretType::kLazorDual, TurretType::kSingle});
    SdlTestSurface screen{Screen::kReferenceWidth, Screen::kReferenceHeight};
    SdlRenderer renderer(screen.renderer, {});
    renderer.Render();
    const std::vector<Ref<GameObject>>& models = TurretChanger::Instance->list_goEquippedTurret;
    ASSERT_EQ(models.size(), static_cast<std::size_t>(TurretType::kMaxShipSlots));
    for (std::size_t slot = 0; slot < models.size(); ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        ASSERT_TRUE(models[slot]);
        const auto* model = models[slot]->GetComponent<SpriteRenderer>();
        ASSERT_TRUE(model);
        EXPECT_GT(ShareShownInPlace(*model, screen), 0.95f);
    }
}
