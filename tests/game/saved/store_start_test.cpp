// Saved progress that cannot be opened at start. A passing fault is outlived by the retries; a lasting one
// puts the choice to the player before anything reads defaults: Retry loads the real progress once the
// store opens, Play without saving plays from memory with the notice up and no first-run sequence.
#include "game/saved/store_start.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/store/sqlite_pref_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_geometry.h"
#include "game/saved/saved_keys.h"
#include "game/scenes/load_scene.h"
#include "game/scenes/store_trouble_screen.h"
#include "game/services/store_notice.h"
#include "saved_data_fixture.h"
#include "tests/support/fault_vfs.h"
#include "tests/support/store_test_support.h"

namespace {
constexpr int kSavedCoins = 45015;

class StoreStartTest : public SavedDataTest {
  protected:
    void SetUp() override {
        SavedDataTest::SetUp();
        FaultVfs::Reset();
        options.vfs = FaultVfs::kName;
        {
            auto saved = SqlitePrefStore::Open(dir.Path(), options);
            ASSERT_TRUE(saved->IsOpen());
            saved->SetInt(SavedKeys::kCoin, kSavedCoins);
            saved->SetBool(SavedKeys::kIntroOnce, false);
        }
        EventSystem::Reset();
        SetLoadSceneStart({});
        RegisterLoadScene();
        SceneManager::Register("Upgrade", [] {});
        SceneManager::Register("Intro", [] {});
    }
    void TearDown() override {
        SavedDataTest::TearDown();
        FaultVfs::Reset();
        StoreStart::Reset();
    }
    // The store as the game opens it at start, every file-layer call failing from the first.
    void StartWithTheDiskFailing() {
        FaultVfs::FailFrom(1);
        PrefStore::Install(SqlitePrefStore::OpenRetrying(dir.Path(), options, 3, 0));
        ASSERT_EQ(store().Health(), PrefStoreHealth::Unavailable);
        StoreStart::SetReopen(
            [this]() -> std::unique_ptr<PrefStore> { return SqlitePrefStore::Open(dir.Path(), options); });
        SceneManager::LoadSceneNow("Load");
    }
    static void Tap(const char* name) {
        GameObject* o = World::Find(name);
        ASSERT_NE(o, nullptr) << name;
        const RectTransform* rt = o->GetComponent<RectTransform>();
        const Vector2 at =
            Canvas::CanvasToScreen(UiGeometry::LocalToCanvas(*o).Apply(rt ? rt->rect().center() : Vector2{}));
        Input::Push({PointerPhase::Down, 0, at});
        World::Frame(1.0f / 60);
        Input::Push({PointerPhase::Up, 0, at});
        World::Frame(1.0f / 60);
    }
    static void StepSeconds(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) World::Frame(1.0f / 60);
    }
    StoreTestDir dir;
    SqliteStoreOptions options;
};

TEST_F(StoreStartTest, OnePassingFaultWhileOpeningIsOutlivedByTheRetries) {
    // Every call the open makes, failed once in turn: each start still loads the saved balance, and no
    // file is ever moved aside.
    FaultVfs::Reset();
    const int calls = [&] {
        auto measured = SqlitePrefStore::Open(dir.Path(), options);
        return FaultVfs::Calls();  // the open's own calls, before any read or close
    }();
    ASSERT_GT(calls, 5);
    for (int n = 1; n <= calls; ++n) {
        FaultVfs::Reset();
        FaultVfs::FailCall(n);
        auto opened = SqlitePrefStore::OpenRetrying(dir.Path(), options, 3, 0);
        ASSERT_TRUE(opened->IsOpen()) << "fault at call " << n << ": " << opened->Problem();
        EXPECT_EQ(opened->GetInt(SavedKeys::kCoin, 0), kSavedCoins) << "fault at call " << n;
    }
    EXPECT_TRUE(dir.NamesStartingWith("prefs.db.").empty());
}

TEST_F(StoreStartTest, TheChoiceComesFirstAndRetryLoadsTheRealProgress) {
    StartWithTheDiskFailing();
    EXPECT_NE(World::Find("StoreTrouble"), nullptr);
    EXPECT_EQ(GameDataManager::Instance, nullptr) << "no manager reads defaults before the player chooses";

    Tap(StoreTroubleScreen::kRetryName);  // the disk still fails
    EXPECT_EQ(GameDataManager::Instance, nullptr);
    ASSERT_NE(World::Find("Status"), nullptr);
    EXPECT_NE(World::Find("Status")->GetComponent<Label>()->text.find("Still cannot be loaded"),
              std::string::npos);

    FaultVfs::Reset();  // the fault has passed
    Tap(StoreTroubleScreen::kRetryName);
    World::Frame(1.0f / 60);
    ASSERT_NE(GameDataManager::Instance, nullptr);
    EXPECT_EQ(GameDataManager::Instance->i_coin, kSavedCoins);
    EXPECT_EQ(store().Health(), PrefStoreHealth::Ok);
    EXPECT_EQ(World::Find("StoreTrouble"), nullptr);
}

TEST_F(StoreStartTest, PlayingWithoutSavingKeepsTheNoticeUpAndSkipsTheFirstRun) {
    StartWithTheDiskFailing();
    Tap(StoreTroubleScreen::kPlayUnsavedName);
    World::Frame(1.0f / 60);
    ASSERT_NE(GameDataManager::Instance, nullptr);
    EXPECT_TRUE(StoreStart::IsPlayingUnsaved());
    // Defaults in memory, but no demonstration and no tutorial: the logo leads to the hangar.
    EXPECT_EQ(GameDataManager::Instance->i_coin, SavedKeys::kCoinDefault);
    EXPECT_TRUE(store().GetBool(SavedKeys::kTutorialFinished, false));
    StepSeconds(3);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Upgrade");
    ASSERT_NE(StoreNotice::Instance, nullptr);
    StepSeconds(60);
    EXPECT_TRUE(StoreNotice::Instance->isShown) << "the notice stays for the whole run";

    // The hangar's reset erases the memory: the run still never turns into a first run.
    store().DeleteAll();
    SceneManager::LoadSceneNow("Load");
    EXPECT_TRUE(store().GetBool(SavedKeys::kIntroOnce, false));
    EXPECT_EQ(World::Find("StoreTrouble"), nullptr);

    // The disk recovers later in the run: what was played is still not written over the real progress.
    FaultVfs::Reset();
    store().Commit();
    auto real = SqlitePrefStore::Open(dir.Path(), options);
    EXPECT_EQ(real->GetInt(SavedKeys::kCoin, 0), kSavedCoins);
    EXPECT_FALSE(real->GetBool(SavedKeys::kTutorialFinished, false));
}
}  // namespace
