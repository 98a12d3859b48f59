#pragma once
// The hangar's turret lists over an in-memory store: the three data managers as the first scene starts
// them (with the fixed turret table of the saved-data tests), a sound manager without clips (each effect
// it is asked for leaves a log line, so a test can count presses), the hangar controller, and the tab bar
// and scroll views built from their templates on a canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/store/memory_pref_store.h"
#include "engine/store/pref_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/config/tuning.h"
#include "game/hangar/home_ui.h"
#include "game/hangar/turret_button_manager.h"
#include "game/saved/game_data_manager.h"
#include "game/saved/player_data_manager.h"
#include "game/saved/saved_keys.h"
#include "game/saved/turret_data_manager.h"
#include "game/scenes/turret_list_template.h"
#include "game/services/sound_manager.h"
#include "game/services/sound_prefs.h"
#include "tests/game/saved/saved_data_fixture.h"
#include "tests/support/test_world.h"

class ListsTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        Time::Reset();
        Input::Reset();
        EventSystem::Reset();
        Screen::width = Screen::kReferenceWidth;
        Screen::height = Screen::kReferenceHeight;
        SoundPrefs::Clear();
        PrefStore::Install(std::make_unique<MemoryPrefStore>());
        Tuning::Install(TestTuning());
        Logger::StartCapture();
    }
    void TearDown() override {
        WorldTest::TearDown();
        Input::Reset();
        EventSystem::Reset();
        SoundPrefs::Clear();
        PrefStore::Install(nullptr);
    }

    static PrefStore& store() { return PrefStore::Current(); }
    static void StoreEntry(int entry, int type, int level) {
        store().SetInt(SavedKeys::Indexed(SavedKeys::kTurretType, entry), type);
        store().SetInt(SavedKeys::Indexed(SavedKeys::kTurretLevel, entry), level);
    }
    /// Inventory of `types` in entry order, each at `level`; -1 is a sold entry.
    static void StoreInventory(const std::vector<int>& types, int level = 1) {
        for (size_t i = 0; i < types.size(); ++i)
            StoreEntry(static_cast<int>(i), types[i], types[i] < 0 ? -1 : level);
        store().SetInt(SavedKeys::kCountTurret, static_cast<int>(types.size()));
    }
    static void StoreSlot(int slot, int type, int entry) {
        store().SetInt(SavedKeys::Indexed(SavedKeys::kEquippedType, slot), type);
        store().SetInt(SavedKeys::Indexed(SavedKeys::kEquippedEntry, slot), entry);
    }

    /// The managers of the first scene, in its order, reading what the store holds now.
    void StartManagers(int coins) {
        store().SetInt(SavedKeys::kCoin, coins);
        data = Start<GameDataManager>("GameDataManager");
        player = Start<PlayerDataManager>("PlayerDataManager");
        GameObject* o = GameObject::Create("TurretDataManager", nullptr, false);
        turrets = o->AddComponent<TurretDataManager>();
        const Tuning t = TestTuning();
        turrets->str_turretName = t.turret.str_turretName;
        turrets->i_turretBuyPrice = t.turret.i_turretBuyPrice;
        turrets->i_turretUpgradeAddedPrice = t.turret.i_turretUpgradeAddedPrice;
        turrets->f_reloadTime = t.turret.f_reloadTime;
        turrets->f_defaultDMG = t.turret.f_defaultDMG;
        turrets->f_addtionalDMGByLevel = t.turret.f_addtionalDMGByLevel;
        o->SetActive(true);
        Start<SoundManager>("SoundManager")->effectDic.clear();
    }

    /// The hangar controller and the lists on a canvas; the list manager starts (builds its cards) here.
    void OpenLists() {
        Start<HomeUI>("HomeUI");
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
        GameObject* area = GameObject::Create("ListArea", canvas);
        area->AddComponent<RectTransform>()->Stretch(40, 40, 200, 900);
        lists = TurretListTemplate::Build(canvas, area);
        lists->gameObject->SetActive(true);
    }

    /// Entering the hangar with `coins` and whatever the store holds, past the first tab selection.
    void Enter(int coins) {
        StartManagers(coins);
        OpenLists();
        Step(10);
    }

    /// How many times the "btn" effect was asked for since the last call.
    int TakeBtnPresses() {
        const auto& lines = Logger::Captured();
        int n = 0;
        for (size_t i = seenLines_; i < lines.size(); ++i)
            n += lines[i].find("Sound Manager can not find : btn") != std::string::npos;
        seenLines_ = lines.size();
        return n;
    }

    template <typename Card>
    static std::vector<Card*> Cards(const std::vector<Ref<GameObject>>& list) {
        std::vector<Card*> out;
        for (const Ref<GameObject>& ref : list)
            if (ref) out.push_back(ref->template GetComponent<Card>());
        return out;
    }
    template <typename Card>
    static std::vector<int> Indexes(const std::vector<Ref<GameObject>>& list) {
        std::vector<int> out;
        for (Card* card : Cards<Card>(list)) out.push_back(card->i_myIndex);
        return out;
    }
    static float Y(const Ref<GameObject>& card) {
        return card->GetComponent<RectTransform>()->anchoredPosition.y;
    }
    static float ContentHeight(const Ref<RectTransform>& content) {
        return content->gameObject->parent()->GetComponent<ScrollView>()->contentHeight;
    }
    static bool Shown(const Ref<GameObject>& o) { return o && o->activeSelf(); }

    GameDataManager* data = nullptr;
    PlayerDataManager* player = nullptr;
    TurretDataManager* turrets = nullptr;
    TurretButtonManager* lists = nullptr;

  private:
    template <typename T>
    static T* Start(const char* name) {
        GameObject* o = GameObject::Create(name, nullptr, false);
        auto* c = o->AddComponent<T>();
        o->SetActive(true);
        return c;
    }
    size_t seenLines_ = 0;
};
