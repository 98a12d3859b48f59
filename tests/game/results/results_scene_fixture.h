#pragma once
// The shipped battle scene over an in-memory store with the saved-data manager started, played up to
// its results screen; the screen's buttons are pressed with a finger through the real input queue.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/store/memory_pref_store.h"
#include "engine/store/pref_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_geometry.h"
#include "game/battle/battle_data.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/enemy_status.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/player_move_manager.h"
#include "game/results/ending_ui_manager.h"
#include "game/saved/game_data_manager.h"
#include "game/saved/saved_keys.h"
#include "game/scenes/game_scene.h"
#include "tests/support/test_world.h"

class ResultsSceneTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        Time::Reset();
        Input::Reset();
        EventSystem::Reset();
        Screen::width = Screen::kReferenceWidth;
        Screen::height = Screen::kReferenceHeight;
        PrefStore::Install(std::make_unique<MemoryPrefStore>());
        Logger::StartCapture();
    }
    void TearDown() override {
        WorldTest::TearDown();
        Input::Reset();
        BattleData::Fallback() = {};
        PrefStore::Install(nullptr);
    }

    static PrefStore& store() { return PrefStore::Current(); }
    static int Coins() { return store().GetInt(SavedKeys::kCoin, SavedKeys::kCoinDefault); }

    /// The saved-data manager as the first scene starts it, then the battle of `stage`, run until its
    /// countdown has ended and its enemies are live.
    static void StartBattle(int stage) {
        GameObject* data = GameObject::Create("GameDataManager", nullptr, false);
        data->AddComponent<GameDataManager>();
        data->SetActive(true);
        GameDataManager::Instance->i_selectLevel = stage;
        Random::Seed(11);
        GameScene::Register();
        SceneManager::LoadSceneNow(GameScene::kName);
        ASSERT_TRUE(StepUntil([] { return InGameManager::Instance && InGameManager::Instance->isGameStart; },
                              60 * 9));
        ASSERT_TRUE(StepUntil([] { return EnemyManager::Instance->i_enemyLiveCount() > 0; }, 60));
        StepSeconds(0.5f);
    }

    /// Every enemy but the first `alive` is destroyed, then the player's ship: the results open with
    /// rank `alive` + 1.
    void FinishWithAlive(int alive) {
        for (std::size_t i = static_cast<std::size_t>(alive); i < Roster().size(); ++i) Destroy(i);
        PlayerMoveManager::Instance->HitEnemy(1e6f);
        ui = EndingUIManager::Instance;
        ASSERT_NE(ui, nullptr);
        ASSERT_TRUE(ui->gameObject->activeInHierarchy());
    }

    static std::vector<Ref<GameObject>>& Roster() { return EnemyManager::Instance->go_enemy; }
    static void Destroy(std::size_t enemy) {
        EnemyStatus* status = Roster()[enemy]->GetComponent<EnemyStatus>();
        if (status->isLive) status->DeadAnim();
    }

    /// Steps frames until `done` holds; false if it never did within `maxFrames`.
    static bool StepUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    static void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }

    /// Presses and lifts a finger over the centre of `o` as drawn now.
    static void Tap(GameObject* o) {
        ASSERT_NE(o, nullptr);
        const RectTransform* rt = o->GetComponent<RectTransform>();
        const Vector2 at =
            Canvas::CanvasToScreen(UiGeometry::LocalToCanvas(*o).Apply(rt ? rt->rect().center() : Vector2{}));
        Input::Push({PointerPhase::Down, 0, at});
        Step();
        Input::Push({PointerPhase::Up, 0, at});
        Step();
    }
    template <typename T>
    static void Tap(const Ref<T>& ref) {
        if constexpr (std::is_same_v<T, GameObject>) {
            Tap(ref.get());
        } else {
            Tap(ref ? ref->gameObject : nullptr);
        }
    }

    bool CollectShown() const {
        return ui->rt_resultCoinGet && ui->rt_resultCoinGet->gameObject->activeInHierarchy() &&
               ui->rt_resultCoinGet->transform().localScale.x > 0.99f;
    }

    EndingUIManager* ui = nullptr;
};
