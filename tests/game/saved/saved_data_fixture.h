/*
 * Common ground for tests of the saved-data managers. SetUp gives each test an empty world, an
 * empty memory store and the fixed tuning; the test seeds keys through StoreSlot and StoreEntry
 * and only then starts the managers, because they load from the store as they start. A test that
 * cares about the order of writes installs a RecordingPrefStore before the calls it wants to
 * observe.
 */
#pragma once
// A fresh world and an empty in-memory store for every test, the managers built as the first scene
// builds them, and a fixed turret table so the formulas can be checked by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/store/memory_pref_store.h"
#include "engine/store/pref_store.h"
#include "game/config/tuning.h"
#include "game/saved/game_data_manager.h"
#include "game/saved/player_data_manager.h"
#include "game/saved/turret_data_manager.h"

// The arrays run in parallel and are indexed by turret type, 0 to 9. Type 4, for example, costs
// 5000, has an upgrade step of 600 and deals 28 damage at level 1 plus 6 for each further level,
// so 40 at level 3. Expected values in the tests are worked out from these numbers, so changing
// one breaks them.
inline Tuning TestTuning() {
    Tuning t;
    t.turret.str_turretName = {"T0", "T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T9"};
    t.turret.i_turretBuyPrice = {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000};
    t.turret.i_turretUpgradeAddedPrice = {250, 300, 400, 500, 600, 700, 800, 900, 1000, 1100};
    t.turret.f_reloadTime = {0.5f, 0.6f, 2, 0.1f, 2, 0.1f, 0.6f, 3, 1.5f, 2.5f};
    t.turret.f_defaultDMG = {10, 9, 30, 2.5f, 28, 4, 10, 25, 45, 70};
    t.turret.f_addtionalDMGByLevel = {2, 2, 6, 0.5f, 6, 1, 2.5f, 5, 10, 15};
    return t;
}

class SavedDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        World::Reset();
        SceneManager::ClearRegistry();
        // World, registry, store and tuning are global, so each is replaced here to keep one
        // test's keys from reaching the next.
        PrefStore::Install(std::make_unique<MemoryPrefStore>());
        Tuning::Install(TestTuning());
        Logger::StartCapture();
    }
    void TearDown() override {
        // The world is emptied while the store is still installed, so the managers go before the
        // store they work with.
        World::Reset();
        SceneManager::ClearRegistry();
        Logger::StopCapture();
        PrefStore::Install(nullptr);
    }

    static PrefStore& store() { return PrefStore::Current(); }

    static GameDataManager* StartGameData() {
        GameObject* go = GameObject::Create("GameDataManager", nullptr, false);
        auto* m = go->AddComponent<GameDataManager>();
        go->SetActive(true);
        return m;
    }
    static PlayerDataManager* StartPlayerData() {
        GameObject* go = GameObject::Create("PlayerDataManager", nullptr, false);
        auto* m = go->AddComponent<PlayerDataManager>();
        go->SetActive(true);
        return m;
    }
    static TurretDataManager* StartTurretData() {
        // Created inactive, so that nothing starts until the tables below are filled in;
        // SetActive(true) then loads the inventory and computes prices and damage from them.
        GameObject* go = GameObject::Create("TurretDataManager", nullptr, false);
        auto* m = go->AddComponent<TurretDataManager>();
        const Tuning t = TestTuning();
        m->str_turretName = t.turret.str_turretName;
        m->i_turretBuyPrice = t.turret.i_turretBuyPrice;
        m->i_turretUpgradeAddedPrice = t.turret.i_turretUpgradeAddedPrice;
        m->f_reloadTime = t.turret.f_reloadTime;
        m->f_defaultDMG = t.turret.f_defaultDMG;
        m->f_addtionalDMGByLevel = t.turret.f_addtionalDMGByLevel;
        go->SetActive(true);
        return m;
    }
    /// Player before turrets, as the first scene orders them.
    static TurretDataManager* StartShipAndTurrets() {
        StartPlayerData();
        return StartTurretData();
    }

    // Ties a ship slot to a turret type and to the inventory entry it came from: StoreSlot(2, 8,
    // 1) puts entry 1, of type 8, in slot 2.
    static void StoreSlot(int slot, int type, int entry) {
        store().SetInt("i_player_turret_equipped_index" + std::to_string(slot), type);
        store().SetInt("playerTurretEquippedUpgradeDataIndex" + std::to_string(slot), entry);
    }
    // Writes one inventory row but not i_countTurret; a test must set the count itself or the row
    // is not loaded.
    static void StoreEntry(int entry, int type, int level) {
        store().SetInt("i_typeOfTurretIhave" + std::to_string(entry), type);
        store().SetInt("str_turretLevel" + std::to_string(entry), level);
    }
};

/// Remembers the order of writes, to show that every change is written at once and in order.
class RecordingPrefStore final : public PrefStore {
  public:
    // One "key=value" text per write, in call order; reads leave no trace here.
    std::vector<std::string> writes;
    int GetInt(std::string_view key, int d) override { return inner.GetInt(key, d); }
    void SetInt(std::string_view key, int v) override {
        writes.push_back(std::string(key) + "=" + std::to_string(v));
        inner.SetInt(key, v);
    }
    bool GetBool(std::string_view key, bool d) override { return inner.GetBool(key, d); }
    void SetBool(std::string_view key, bool v) override {
        writes.push_back(std::string(key) + "=" + (v ? "true" : "false"));
        inner.SetBool(key, v);
    }
    bool HasKey(std::string_view key) override { return inner.HasKey(key); }
    void DeleteAll() override {
        writes.push_back("DeleteAll");
        inner.DeleteAll();
    }

  private:
    MemoryPrefStore inner;
};
