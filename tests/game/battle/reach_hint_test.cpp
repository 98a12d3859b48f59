// The first battle's hint about reach, through the shipped scene: shown once as the battle starts,
// never again once seen, and back after the store is erased.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/services.h"
#include "engine/store/memory_pref_store.h"
#include "engine/ui/label.h"
#include "game/battle/battle_data.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/reach_hint.h"
#include "game/scenes/game_scene.h"
#include "game/services/reach_hint_prefs.h"
#include "tests/game/battle/battle_fixture.h"

namespace {
class ReachHintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Platform::Install(std::make_unique<FakeNetwork>());
        savedStore_ = PrefStore::Install(std::make_unique<MemoryPrefStore>());
    }
    void TearDown() override {
        World::Reset();
        PrefStore::Install(std::move(savedStore_));
    }
    std::unique_ptr<PrefStore> savedStore_;

    /// Plays a fresh battle to its start, then `seconds` more; whether the hint showed at any frame.
    static bool HintShowedIn(float seconds) {
        World::Reset();
        Time::Reset();
        BattleData::Fallback() = {};
        GameScene::Register();
        SceneManager::LoadSceneNow(GameScene::kName);
        bool showed = false;
        const ReachHint* hint = nullptr;
        for (int i = 0; i < 60 * 9 && !InGameManager::BattleStarted(); ++i) World::Frame(1 / 60.f);
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            World::Frame(1 / 60.f);
            if (!hint)
                if (GameObject* o = World::Find("ReachHint")) hint = o->GetComponent<ReachHint>();
            if (hint && hint->showing()) {
                showed = true;
                EXPECT_EQ(hint->text_hint->text, "Get close: enemies only take damage inside your ring");
            }
        }
        if (hint) {
            EXPECT_FALSE(hint->showing()) << "gone after a few seconds";
        }
        return showed;
    }
};

TEST_F(ReachHintTest, TheFirstBattleSaysItOnceAndAnErasedStoreBringsItBack) {
    EXPECT_TRUE(HintShowedIn(ReachHint::kSeconds + 1));
    EXPECT_TRUE(ReachHintPrefs::Seen()) << "saved as it shows";
    EXPECT_FALSE(HintShowedIn(ReachHint::kSeconds + 1));
    PrefStore::Current().DeleteAll();  // the hangar's reset
    EXPECT_TRUE(HintShowedIn(ReachHint::kSeconds + 1));
}
}  // namespace
