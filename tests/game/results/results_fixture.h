#pragma once
// A results screen over a stand-in battle: the saved-data manager on an in-memory store, a roster whose
// enemies a test kills by hand, the HUD's coin label, and the screen built from its template.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/store/memory_pref_store.h"
#include "engine/store/pref_store.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/enemy_status.h"
#include "game/battle/in_game_ui_mgr.h"
#include "game/results/ending_ui_manager.h"
#include "game/results/results_games_service.h"
#include "game/results/results_screen_template.h"
#include "game/saved/game_data_manager.h"
#include "game/saved/saved_keys.h"
#include "tests/support/test_world.h"

class ResultsTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        Time::Reset();
        PrefStore::Install(std::make_unique<MemoryPrefStore>());
        ResultsGamesService::Reset();
        Logger::StartCapture();
    }
    void TearDown() override {
        EnemyManager::Instance = nullptr;
        InGameUIMgr::Instance = nullptr;
        WorldTest::TearDown();
        ResultsGamesService::Reset();
        PrefStore::Install(nullptr);
    }

    static PrefStore& store() { return PrefStore::Current(); }

    /// The battle as it ended: `stage`, `alive` enemies still alive (of ten).
    void MakeBattle(int stage, int alive) {
        GameObject* dataObject = GameObject::Create("GameDataManager", nullptr, false);
        data = dataObject->AddComponent<GameDataManager>();
        dataObject->SetActive(true);

        // Held inactive so the roster's own set-up never runs: the test decides who is alive.
        GameObject* rosterObject = GameObject::Create("EnemyManager", nullptr, false);
        roster = rosterObject->AddComponent<EnemyManager>();
        roster->i_stage = stage;
        EnemyManager::Instance = roster;
        for (int i = 0; i < 10; ++i) {
            GameObject* ship = GameObject::Create("Enemy" + std::to_string(i), nullptr, false);
            ship->AddComponent<EnemyStatus>()->isLive = i < alive;
            roster->go_enemy.push_back(ship);
        }

        GameObject* hudObject = GameObject::Create("InGameUIMgr", nullptr, false);
        hud = hudObject->AddComponent<InGameUIMgr>();
        hud->text_coinValue = GameObject::Create("Coins")->AddComponent<Label>();
        InGameUIMgr::Instance = hud;
    }

    void Kill(int enemy) { roster->go_enemy[enemy]->GetComponent<EnemyStatus>()->isLive = false; }

    EndingUIManager* Open() {
        GameObject* root = ResultsScreen::Build();
        root->SetActive(true);
        ui = root->GetComponent<EndingUIManager>();
        return ui;
    }

    /// Steps frames until `done` holds; false if it never did within `maxFrames`.
    static bool StepUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    bool CollectShown() const {
        return ui->rt_resultCoinGet && ui->rt_resultCoinGet->gameObject->activeSelf();
    }

    static int LogCount(std::string_view text) {
        int n = 0;
        for (const std::string& line : Logger::Captured()) n += line.find(text) != std::string::npos;
        return n;
    }

    GameDataManager* data = nullptr;
    EnemyManager* roster = nullptr;
    InGameUIMgr* hud = nullptr;
    EndingUIManager* ui = nullptr;
};
