// Steering and the camera through the shipped battle scene, with real pointer events on the drag area:
// the ship moves by the finger's own travel on the screen, and never leaves the view, at a tall phone's
// aspect and at the desktop window's.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/services.h"
#include "engine/render/camera.h"
#include "engine/store/memory_pref_store.h"
#include "engine/ui/input.h"
#include "game/battle/battle_data.h"
#include "game/battle/camera_move_ctrl.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/player_move_manager.h"
#include "game/scenes/game_scene.h"
#include "tests/game/battle/battle_fixture.h"

namespace {
constexpr float kFrame = 1 / 60.f;
constexpr float kMoveSpeed = 1.2f;

class CameraViewTest : public ::testing::TestWithParam<std::pair<int, int>> {
  protected:
    void SetUp() override {
        Platform::Install(std::make_unique<FakeNetwork>());
        savedStore_ = PrefStore::Install(std::make_unique<MemoryPrefStore>());
        Screen::width = GetParam().first;
        Screen::height = GetParam().second;
        World::Reset();
        Time::Reset();
        Random::Seed(3);
        BattleData::Fallback() = {};
        BattleData::Fallback().i_selectLevel = 1;
        GameScene::Register();
        SceneManager::LoadSceneNow(GameScene::kName);
        for (int i = 0; i < 60 * 9 && !InGameManager::Instance->isGameStart; ++i) World::Frame(kFrame);
        ASSERT_TRUE(InGameManager::Instance->isGameStart);
        ship = PlayerMoveManager::Instance;
        ship->f_myHP = 1e9f;  // the view is under test, not the ship's survival
    }
    void TearDown() override {
        World::Reset();
        Screen::width = Screen::kReferenceWidth;
        Screen::height = Screen::kReferenceHeight;
        PrefStore::Install(std::move(savedStore_));
    }
    std::unique_ptr<PrefStore> savedStore_;
    PlayerMoveManager* ship = nullptr;

    static float ShortSide() { return static_cast<float>(std::min(Screen::width, Screen::height)); }
    static float PixelsPerUnit() { return Screen::height / (2 * Camera::main->orthographicSize); }
    /// The closest the ship came to the view's margin over every frame so far (negative: beyond it).
    float worstInside = 1e9f;
    void Finger(PointerPhase phase, Vector2 at) {
        Input::Push({phase, 0, at});
        World::Frame(kFrame);
        const float margin = ShortSide() / 8;
        const Vector2 ship = Camera::main->WorldToScreenPoint(this->ship->transform().position());
        worstInside = std::min({worstInside, ship.x - margin, Screen::width - margin - ship.x,
                                ship.y - margin, Screen::height - margin - ship.y});
    }
};

TEST_P(CameraViewTest, ADragMovesTheShipByItsScreenLengthTimesTheSpeedWhileTheCameraFollows) {
    ship->transform().SetPosition({0, 0, 0});
    const Vector3 start = ship->transform().position();
    const Vector2 from{Screen::width * 0.3f, Screen::height * 0.2f};
    const Vector2 travel{Screen::width * 0.4f, Screen::height * 0.15f};
    Finger(PointerPhase::Down, from);
    for (int i = 1; i <= 12; ++i) Finger(PointerPhase::Move, from + travel * (i / 12.0f));
    Finger(PointerPhase::Up, from + travel);
    const Vector3 moved = ship->transform().position() - start;
    EXPECT_NEAR(moved.x, travel.x / PixelsPerUnit() * kMoveSpeed, 1e-3f);
    EXPECT_NEAR(moved.y, travel.y / PixelsPerUnit() * kMoveSpeed, 1e-3f);
}

TEST_P(CameraViewTest, CameraKeepsTheShipInView) {
    // Strokes of 0.8 of the short side in 0.1 s, zigzagging: four to the right, four to the left, each
    // one up or down in turn, for ten seconds.
    const float stroke = 0.8f * ShortSide();
    const Vector2 centre{Screen::width * 0.5f, Screen::height * 0.3f};
    int frames = 0;
    for (int s = 0; frames < 600; ++s) {
        const float dx = ((s / 4) % 2 == 0 ? 1.0f : -1.0f) * stroke * 0.8f;
        const float dy = (s % 2 == 0 ? 1.0f : -1.0f) * stroke * 0.6f;
        const Vector2 from = centre - Vector2{dx, dy} * 0.5f;
        Finger(PointerPhase::Down, from);
        for (int i = 1; i <= 6; ++i) Finger(PointerPhase::Move, from + Vector2{dx, dy} * (i / 6.0f));
        Finger(PointerPhase::Up, from + Vector2{dx, dy});
        frames += 8;
    }
    EXPECT_GE(worstInside, -1e-2f) << "the ship came within " << ShortSide() / 8 + worstInside
                                   << " px of the screen's edge";
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraViewTest,
                         ::testing::Values(std::pair{1080, 2400}, std::pair{540, 960}), [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });
}  // namespace
