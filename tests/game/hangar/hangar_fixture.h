#pragma once
// The shipped hangar scene over an in-memory store, with the long-lived data managers started as the
// first scene starts them, and a sound manager without clips whose every effect shows in the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/store/memory_pref_store.h"
#include "engine/store/pref_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_geometry.h"
#include "game/config/tuning.h"
#include "game/hangar/home_ui.h"
#include "game/saved/game_data_manager.h"
#include "game/saved/player_data_manager.h"
#include "game/saved/saved_keys.h"
#include "game/saved/turret_data_manager.h"
#include "game/scenes/hangar_scene.h"
#include "game/services/sound_manager.h"
#include "tests/support/test_world.h"

class HangarTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        Time::Reset();
        PrefStore::Install(std::make_unique<MemoryPrefStore>());
        std::string error;
        std::optional<Tuning> shipped = Tuning::Load(Tuning::ShippedPath(), error);
        ASSERT_TRUE(shipped) << error;
        Tuning::Install(std::move(*shipped));
        Logger::StartCapture();
    }
    void TearDown() override {
        WorldTest::TearDown();
        Time::Reset();
        PrefStore::Install(nullptr);
    }

    static PrefStore& store() { return PrefStore::Current(); }

    /// The managers "Load" starts, in its order; each keeps itself across scene loads.
    static void StartManagers() {
        for (const char* name : {"GameDataManager", "PlayerDataManager", "TurretDataManager"}) {
            GameObject* o = GameObject::Create(name, nullptr, false);
            if (std::string(name) == "GameDataManager") o->AddComponent<GameDataManager>();
            if (std::string(name) == "PlayerDataManager") o->AddComponent<PlayerDataManager>();
            if (std::string(name) == "TurretDataManager") {
                auto* turrets = o->AddComponent<TurretDataManager>();
                const TurretTuning& t = Tuning::Current().turret;
                turrets->str_turretName = t.str_turretName;
                turrets->i_turretBuyPrice = t.i_turretBuyPrice;
                turrets->i_turretUpgradeAddedPrice = t.i_turretUpgradeAddedPrice;
                turrets->f_reloadTime = t.f_reloadTime;
                turrets->f_defaultDMG = t.f_defaultDMG;
                turrets->f_addtionalDMGByLevel = t.f_addtionalDMGByLevel;
                turrets->f_turretDMG.assign(8, 0);
            }
            o->SetActive(true);
        }
        // No clips: every effect played is logged as not found, which is how the tests hear it.
        SoundManager::str_assetRoot = "/nonexistent";
        GameObject* sound = GameObject::Create("SoundManager", nullptr, false);
        sound->AddComponent<SoundManager>();
        sound->SetActive(true);
    }

    /// Managers, then the hangar scene as it ships, for a player who has finished the tutorial and
    /// collected every daily reward, unless `firstVisit` (the tutorial's overlay, like a daily popup,
    /// would take every press).
    HomeUI* OpenHangar(bool firstVisit = false) {
        if (!firstVisit) ReturningPlayer();
        StartManagers();
        HangarScene::Register();
        SceneManager::LoadSceneNow(HangarScene::kName);
        home = HomeUI::Instance;
        return home;
    }

    /// The tutorial finished and the daily rewards all collected: the hangar opens with no overlay.
    static void ReturningPlayer() {
        store().SetBool(SavedKeys::kTutorialFinished, true);
        store().SetInt(SavedKeys::kDay, HomeUI::kDailyGifts + 1);
    }

    static GameDataManager& data() { return *GameDataManager::Instance; }
    std::string CoinText() const { return home->text_coinValue->text; }

    /// How many times the effect `name` was played so far.
    static int Played(const std::string& name) {
        const std::string line = "Sound Manager can not find : " + name;
        const auto& lines = Logger::Captured();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    /// Steps frames until `done` holds; false if it never did within `maxFrames`.
    static bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    static void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }

    /// Presses and lifts a finger over the centre of `o` as drawn now, as a player would.
    static void TapUi(GameObject* o) {
        ASSERT_NE(o, nullptr);
        const RectTransform* rt = o->GetComponent<RectTransform>();
        const Vector2 at =
            Canvas::CanvasToScreen(UiGeometry::LocalToCanvas(*o).Apply(rt ? rt->rect().center() : Vector2{}));
        Input::Push({PointerPhase::Down, 0, at});
        Step();
        Input::Push({PointerPhase::Up, 0, at});
        Step();
    }

    static Button* ButtonNamed(GameObject* under, const std::string& name) {
        GameObject* o = under->FindChild(name);
        return o ? o->GetComponent<Button>() : nullptr;
    }

    HomeUI* home = nullptr;
    std::vector<std::string> hooks;  ///< for HookRecorder: outlives the objects, which log until torn down
};
