// The ship slot editor through the shipped hangar: the refit of every spot, the first-time selection,
// taps on the spots through the hangar camera, the turn of the model and the presses that UI takes.
#include <array>
#include <cmath>
#include <set>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/input.h"
#include "game/autopilot/hangar_shopper.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/player_move_manager.h"
#include "game/hangar/ship_hp_upgrade.h"
#include "game/hangar/slot_equip.h"
#include "game/hangar/turret_button_manager.h"
#include "game/hangar/turret_change_button_self_setting.h"
#include "game/hangar/turret_changer.h"
#include "game/hangar/turrret_change_tap_ui.h"
#include "game/saved/loadout.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/player_ship_template.h"
#include "game/weapons/pool_manager.h"
#include "game/weapons/turret_index.h"
#include "tests/game/hangar/hangar_fixture.h"

namespace {
constexpr int N = TurretType::kMaxShipSlots;
using Slots = std::array<int, N>;

class SlotEditorTest : public HangarTest {
  protected:
    /// Managers, the slots of `types` bought and mounted, then the hangar; the refit has run.
    void Open(const Slots& types) {
        ReturningPlayer();
        StartManagers();
        Loadout loadout;
        loadout.types = types;
        ApplyLoadout(loadout);
        HangarScene::Register();
        SceneManager::LoadSceneNow(HangarScene::kName);
        home = HomeUI::Instance;
        changer = TurretChanger::Instance;
        ASSERT_TRUE(changer);
        StepSeconds(TurretChanger::kSettingDelay + 0.05f);
        TurretButtonManager::Instance->btn_changeTap->SimulateClick();
        selector = TurrretChangeTapUI::Instance;
        ASSERT_TRUE(selector);
    }

    GameObject* Spot(int slot) const { return changer->tr_turretPos[static_cast<size_t>(slot)].get(); }
    float Turn() const { return selector->tr_rotPlayer->transform.localRotation(); }
    std::vector<int> ActiveCovers() const {
        std::vector<int> on;
        for (int s = 0; s < N; ++s)
            if (selector->go_cover_selected[static_cast<size_t>(s)]->activeSelf()) on.push_back(s);
        return on;
    }
    /// A whole press and release at a world point, through the hangar camera.
    static void TapWorld(Vector3 world) {
        const Vector2 screen = Camera::main->WorldToScreenPoint(world);
        Input::Push({PointerPhase::Down, 0, screen});
        Step();
        Input::Push({PointerPhase::Up, 0, screen});
        Step();
    }
    static int Logged(const std::string& line) {
        const auto& lines = Logger::Captured();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    /// The change tab's card of inventory entry `entry`, or null.
    static TurretChangeButtonSelfSetting* ChangeCard(int entry) {
        for (const Ref<GameObject>& ref : TurretButtonManager::Instance->list_btn_change) {
            auto* card = ref ? ref->GetComponent<TurretChangeButtonSelfSetting>() : nullptr;
            if (card && card->i_myIndex == entry && !ref->isDestroyed()) return card;
        }
        return nullptr;
    }
    static void Press(const Ref<GameObject>& button) { button->GetComponent<Button>()->SimulateClick(); }
    /// Buys a turret of `type` for nothing; returns its inventory entry.
    static int Own(int type) {
        TurretDataManager& turrets = *TurretDataManager::Instance;
        turrets.BUYNEWTurret(type);
        return turrets.i_countTurret - 1;
    }

    TurretChanger* changer = nullptr;
    TurrretChangeTapUI* selector = nullptr;
};

constexpr Slots kEmpty{-1, -1, -1, -1, -1, -1, -1, -1};

TEST_F(SlotEditorTest, RefitPutsAModelOrAMarkerOnEverySpotAndRebuildsAllEight) {
    Open({0, -1, 3, -1, 5, -1, 8, 9});
    ASSERT_EQ(changer->list_goEquippedTurret.size(), size_t(N));
    const auto& types = PlayerDataManager::Instance->i_player_turret_equipped_index;
    std::vector<GameObject*> first;
    for (int s = 0; s < N; ++s) {
        GameObject* placed = changer->list_goEquippedTurret[static_cast<size_t>(s)].get();
        ASSERT_TRUE(placed);
        first.push_back(placed);
        EXPECT_EQ(placed->transform.parent(), &Spot(s)->transform) << s;
        EXPECT_EQ(placed->transform.localPosition, Vector3(0, 0, 0)) << s;
        auto* index = placed->GetComponent<TurretIndex>();
        if (types[static_cast<size_t>(s)] < 0) {
            EXPECT_EQ(placed->name, "EmptySpot") << s;
            EXPECT_FALSE(index);
        } else {
            EXPECT_EQ(placed->name, "Model" + std::to_string(types[static_cast<size_t>(s)])) << s;
            ASSERT_TRUE(index) << s;
            EXPECT_EQ(index->i_myEquippedIndex, s);
            // Display only: nothing on a model hits or fires.
            std::vector<Collider*> colliders;
            placed->GetComponentsInChildren(colliders, true);
            EXPECT_TRUE(colliders.empty()) << s;
        }
    }
    // A refit with no slot changed (as after a hit-point upgrade) still replaces all eight.
    changer->CarrierSetting();
    Step();
    for (int s = 0; s < N; ++s) {
        EXPECT_NE(changer->list_goEquippedTurret[static_cast<size_t>(s)].get(),
                  first[static_cast<size_t>(s)]);
        EXPECT_EQ(Spot(s)->FindChild("EmptySpot") != nullptr, types[static_cast<size_t>(s)] < 0) << s;
    }
    // The grab fields are cleared by the set-up, so a slot write with them empties the slot.
    changer->CarrierDataSetting(6);
    EXPECT_EQ(types[6], -1);
    EXPECT_EQ(PlayerDataManager::Instance->i_player_turret_equipped_upgradebutton_index[6], -1);
    EXPECT_EQ(store().GetInt(SavedKeys::Indexed(SavedKeys::kEquippedType, 6), 99), -1);
    EXPECT_EQ(store().GetInt(SavedKeys::Indexed(SavedKeys::kEquippedEntry, 6), 99), -1);
    changer->CarrierDataSetting(8);
    EXPECT_EQ(Logged("Slot write refused: there is no ship slot 8"), 1);
}

TEST_F(SlotEditorTest, FirstSelectionTakesTheHighestEmptySlot) {
    struct Case {
        Slots slots;
        std::vector<int> covers;
        int index;
        float angle;
    };
    const Case cases[] = {
        {kEmpty, {7}, 7, 0},
        {{-1, -1, -1, -1, -1, 0, 0, 0}, {4}, 4, 240},
        {{-1, -1, -1, 1, 1, 1, 1, 1}, {2}, 2, 120},
        {{0, 0, 0, 0, 0, 0, 0, 0}, {}, 0, 0},  // full: no cover, the index keeps its start value
    };
    for (const Case& c : cases) {
        WorldTest::TearDown();
        SetUp();
        Open(c.slots);
        StepSeconds(TurrretChangeTapUI::kTurnSeconds + 0.05f);
        EXPECT_EQ(ActiveCovers(), c.covers);
        EXPECT_EQ(selector->i_coverIndex, c.index);
        EXPECT_NEAR(Turn(), c.angle, 0.01f);
    }
}

TEST_F(SlotEditorTest, ATapOnEverySpotCentreSelectsThatSpot) {
    Open(kEmpty);
    StepSeconds(TurrretChangeTapUI::kTurnSeconds);
    const Vector3 front = Spot(0)->transform.position();  // where slot 0 sits unturned
    // From slot 7 through every slot, each tap made where the spot is drawn at that moment.
    for (int s : {3, 0, 1, 2, 4, 5, 6, 7}) {
        TapWorld(Spot(s)->transform.position());
        EXPECT_EQ(Logged("RETURN Collider tag = " + std::to_string(s)), 1) << s;
        EXPECT_EQ(selector->i_coverIndex, s);
        EXPECT_EQ(ActiveCovers(), std::vector<int>{s});
        StepSeconds(TurrretChangeTapUI::kTurnSeconds);
        EXPECT_NEAR(Turn(), TurrretChangeTapUI::AngleOf(s), 0.01f) << s;
        // The ring runs clockwise, 60 degrees apart: every selected ring spot comes round to one place.
        if (s < 6) {
            EXPECT_NEAR(Spot(s)->transform.position().x, front.x, 1e-3f) << s;
            EXPECT_NEAR(Spot(s)->transform.position().y, front.y, 1e-3f) << s;
        }
    }
    // A press that misses every spot keeps the selection.
    TapWorld({3.5f, -3, 0});
    EXPECT_EQ(selector->i_coverIndex, 7);
    EXPECT_EQ(ActiveCovers(), std::vector<int>{7});
}

// The hit-point press refits the preview whether or not it can be paid: all eight spot objects are new.
// A finger cannot press the greyed-out button, so the unpaid case calls its binding.
TEST_F(SlotEditorTest, HpUpgradeRefitsTheShip) {
    for (const bool paid : {true, false}) {
        SCOPED_TRACE(paid ? "paid" : "too few coins");
        WorldTest::TearDown();
        SetUp();
        Open({0, -1, 3, -1, -1, -1, -1, 9});
        GameDataManager::Instance->i_coin = paid ? 5000 : 100;
        TapUi(TurretButtonManager::Instance->btn_upgradeTap->gameObject);
        StepSeconds(0.5f);
        ShipHPUpgrade* row = TurretButtonManager::Instance->shipHPupgrade.get();
        ASSERT_TRUE(row);
        ASSERT_EQ(row->btn_upgrade->interactable, paid);
        std::vector<GameObject*> before;
        for (const Ref<GameObject>& placed : changer->list_goEquippedTurret) before.push_back(placed.get());
        if (paid) {
            TapUi(row->btn_upgrade->gameObject);
        } else {
            row->GetBtnShipUpgrade();
            Step();
        }
        EXPECT_EQ(PlayerDataManager::Instance->i_playerHPLv, paid ? 2 : 1);
        ASSERT_EQ(changer->list_goEquippedTurret.size(), size_t(N));
        for (int s = 0; s < N; ++s) {
            GameObject* placed = changer->list_goEquippedTurret[static_cast<size_t>(s)].get();
            EXPECT_NE(placed, before[static_cast<size_t>(s)]) << s;
            ASSERT_TRUE(placed) << s;
            EXPECT_EQ(placed->transform.parent(), &Spot(s)->transform) << s;
        }
        EXPECT_TRUE(Spot(2)->FindChild("Model3"));
    }
}

// The selection lasts the whole visit: other tabs and the stage panel keep it, a tap on a spot selects
// it whichever tab is shown, and EQUIP fills the slot selected last.
TEST_F(SlotEditorTest, SelectedSlotSurvivesTabsAndPanels) {
    Open(kEmpty);
    const int entry = Own(1);
    TurretButtonManager& lists = *TurretButtonManager::Instance;
    StepSeconds(TurrretChangeTapUI::kTurnSeconds);
    TapWorld(Spot(3)->transform.position());
    ASSERT_EQ(selector->i_coverIndex, 3);

    TapUi(lists.btn_storeTap->gameObject);
    StepSeconds(0.5f);
    EXPECT_EQ(selector->i_coverIndex, 3);
    EXPECT_EQ(ActiveCovers(), std::vector<int>{3});
    EXPECT_NEAR(Turn(), TurrretChangeTapUI::AngleOf(3), 0.01f);
    TapUi(home->go_battleBTN.get());
    StepSeconds(HomeUI::kSwitchSeconds + 0.1f);
    TapUi(home->go_backBTN.get());
    StepSeconds(HomeUI::kSwitchSeconds + 0.1f);
    TapUi(lists.btn_changeTap->gameObject);
    StepSeconds(0.5f);
    EXPECT_EQ(selector->i_coverIndex, 3);
    EXPECT_EQ(ActiveCovers(), std::vector<int>{3});

    // On the upgrade tab a tap on a spot selects it too.
    TapUi(lists.btn_upgradeTap->gameObject);
    StepSeconds(0.5f);
    TapWorld(Spot(5)->transform.position());
    EXPECT_EQ(selector->i_coverIndex, 5);
    TapUi(lists.btn_changeTap->gameObject);
    StepSeconds(0.5f);
    TurretChangeButtonSelfSetting* card = ChangeCard(entry);
    ASSERT_TRUE(card);
    TapUi(card->go_equipBTN.get());
    const auto& types = PlayerDataManager::Instance->i_player_turret_equipped_index;
    EXPECT_EQ(types[5], 1);
    EXPECT_EQ(std::count(types.begin(), types.end(), 1), 1);
}

TEST_F(SlotEditorTest, TurnsGoTheShortestWay) {
    Open(kEmpty);
    selector->i_coverIndex = 0;
    selector->CoverSelectedMove();
    StepSeconds(TurrretChangeTapUI::kTurnSeconds + 0.05f);
    ASSERT_NEAR(Turn(), 0, 0.01f);
    selector->i_coverIndex = 5;
    selector->CoverSelectedMove();
    StepSeconds(TurrretChangeTapUI::kTurnSeconds / 2);
    // -60 degrees, not +300: halfway the holder reads between 300 and 360 (315 with the default
    // out-quad easing), never near 150.
    EXPECT_GT(Turn(), 305);
    EXPECT_LT(Turn(), 350);
    StepSeconds(TurrretChangeTapUI::kTurnSeconds);
    EXPECT_NEAR(Turn(), 300, 0.01f);
}

TEST_F(SlotEditorTest, APressThatUiTakesSelectsNoSpotButStillRefreshes) {
    Open(kEmpty);
    // The reset confirmation's dimmer covers the ship.
    home->GetBtnResetAsk();
    Step();
    selector->CoverOffAll();
    TapWorld(Spot(2)->transform.position());
    EXPECT_EQ(Logged("RETURN Collider tag = 2"), 0);
    EXPECT_EQ(selector->i_coverIndex, 7);
    EXPECT_EQ(ActiveCovers(), std::vector<int>{7});  // re-shown by the press
}

TEST_F(SlotEditorTest, ATapDuringThePreviewsGlideLeavesTheGlideAlone) {
    Open(kEmpty);
    GameObject* preview = PlayerMoveManager::Instance->gameObject;
    home->GetBtnSelect();
    Step(3);
    TapWorld(Spot(3)->transform.position());
    EXPECT_EQ(selector->i_coverIndex, 3);
    StepSeconds(HomeUI::kSwitchSeconds + 0.1f);
    EXPECT_EQ(preview->transform.parent(), &home->tr_cam_select->transform);
    EXPECT_NEAR(preview->transform.localPosition.x, 0, 1e-4f);
    EXPECT_NEAR(preview->transform.localPosition.y, 0, 1e-4f);
    EXPECT_NEAR(preview->transform.localScale.x, 1, 1e-4f);
    StepSeconds(TurrretChangeTapUI::kTurnSeconds);
    EXPECT_NEAR(Turn(), TurrretChangeTapUI::AngleOf(3), 0.01f);
}

TEST_F(SlotEditorTest, OneEntrySitsInOneSlotAndBadMountsChangeNothing) {
    Open({-1, -1, 4, -1, -1, -1, -1, 0});  // entries: 0 (type 4) in slot 2, 1 (type 0) in slot 7
    const auto& types = PlayerDataManager::Instance->i_player_turret_equipped_index;
    const auto& entries = PlayerDataManager::Instance->i_player_turret_equipped_upgradebutton_index;
    // Entry 0 mounted again from a card left over: it moves, slot 2 is emptied in memory and store.
    ASSERT_TRUE(SlotEquip::Mount(5, 0, 4));
    EXPECT_EQ(types[2], -1);
    EXPECT_EQ(entries[2], -1);
    EXPECT_EQ(store().GetInt(SavedKeys::Indexed(SavedKeys::kEquippedEntry, 2), 99), -1);
    EXPECT_EQ(types[5], 4);
    EXPECT_EQ(store().GetInt(SavedKeys::Indexed(SavedKeys::kEquippedEntry, 5), 99), 0);
    const std::vector<int> before(entries.begin(), entries.end());
    struct Bad {
        int slot, entry, type;
    };
    for (const Bad& bad : {Bad{8, 1, 0}, Bad{-1, 1, 0}, Bad{3, 1, 4}, Bad{3, 2, 0}, Bad{3, -1, -1}})
        EXPECT_FALSE(SlotEquip::Mount(bad.slot, bad.entry, bad.type)) << bad.slot << "," << bad.entry;
    EXPECT_EQ(std::vector<int>(entries.begin(), entries.end()), before);
    // Taking off an entry that no slot holds writes nothing.
    EXPECT_EQ(SlotEquip::TakeOff(3), -1);
    EXPECT_EQ(SlotEquip::TakeOff(1), 7);
    EXPECT_EQ(types[7], -1);
    EXPECT_EQ(store().GetInt(SavedKeys::Indexed(SavedKeys::kEquippedType, 7), 99), -1);
}

TEST_F(SlotEditorTest, EquipMountsInTheSelectedSlotAndTheCoverMovesToTheHighestEmpty) {
    Open({-1, -1, -1, 0, -1, 0, 0, 0});  // entries 0..3 in slots 3, 5, 6, 7
    const int spare = Own(8);
    TurretButtonManager::Instance->GetBtnChange();  // rebuilt with the new turret
    Step();
    TapWorld(Spot(4)->transform.position());
    ASSERT_EQ(selector->i_coverIndex, 4);
    const std::vector<Ref<GameObject>> before = TurretButtonManager::Instance->list_btn_change;
    Press(ChangeCard(spare)->go_equipBTN);
    const auto& player = *PlayerDataManager::Instance;
    EXPECT_EQ(player.i_player_turret_equipped_index[4], 8);
    EXPECT_EQ(player.i_player_turret_equipped_upgradebutton_index[4], spare);
    EXPECT_EQ(store().GetInt(SavedKeys::Indexed(SavedKeys::kEquippedType, 4), 99), 8);
    EXPECT_EQ(store().GetInt(SavedKeys::Indexed(SavedKeys::kEquippedEntry, 4), 99), spare);
    EXPECT_EQ(changer->list_goEquippedTurret[4]->name, "Model8");
    // The list is rebuilt, and the new card shows the turret mounted.
    Step();
    for (const Ref<GameObject>& old : before) EXPECT_FALSE(old);
    EXPECT_TRUE(ChangeCard(spare)->go_equippedBTN->activeSelf());
    EXPECT_FALSE(ChangeCard(spare)->go_equipBTN->activeSelf());
    // Slot 2 is now the highest empty slot.
    EXPECT_EQ(selector->i_coverIndex, 2);
    EXPECT_EQ(ActiveCovers(), std::vector<int>{2});
    StepSeconds(TurrretChangeTapUI::kTurnSeconds + 0.05f);
    EXPECT_NEAR(Turn(), 120, 0.01f);
}

TEST_F(SlotEditorTest, TakeOffEmptiesTheSlotAndTheCoverMayGoToIt) {
    Open({0, 1, 2, 3, 4, 5, 6, 7});  // full: no cover
    EXPECT_TRUE(ActiveCovers().empty());
    TurretChangeButtonSelfSetting* card = ChangeCard(7);
    ASSERT_TRUE(card->go_equippedBTN->activeSelf());
    Press(card->go_equippedBTN);
    EXPECT_EQ(PlayerDataManager::Instance->i_player_turret_equipped_index[7], -1);
    EXPECT_EQ(store().GetInt(SavedKeys::Indexed(SavedKeys::kEquippedType, 7), 99), -1);
    EXPECT_EQ(store().GetInt(SavedKeys::Indexed(SavedKeys::kEquippedEntry, 7), 99), -1);
    EXPECT_EQ(changer->list_goEquippedTurret[7]->name, "EmptySpot");
    EXPECT_TRUE(card->go_equipBTN->activeSelf());  // the card itself is refreshed, not rebuilt
    EXPECT_EQ(ActiveCovers(), std::vector<int>{7});
    EXPECT_EQ(selector->i_coverIndex, 7);

    // A card left over after its slot was emptied elsewhere: the press only refreshes it.
    TurretChangeButtonSelfSetting* stale = ChangeCard(3);
    PlayerDataManager::Instance->ClearSlotInMemory(3);
    const int writes = Logged("Take off: inventory entry 3 is in no ship slot; nothing changed");
    Press(stale->go_equippedBTN);
    EXPECT_EQ(Logged("Take off: inventory entry 3 is in no ship slot; nothing changed"), writes + 1);
    EXPECT_EQ(store().GetInt(SavedKeys::Indexed(SavedKeys::kEquippedType, 3), 99), 3);
    EXPECT_TRUE(stale->go_equipBTN->activeSelf());
}

TEST_F(SlotEditorTest, ThePilotMountsWhatItOwnsByTappingTheSpotAndTheEquipButton) {
    Open({-1, -1, -1, -1, -1, -1, 0, -1});  // entry 0 in slot 6
    const int waiting = Own(9);
    TapWorld(Spot(1)->transform.position());  // a player chose slot 1 before
    ASSERT_EQ(selector->i_coverIndex, 1);
    data().i_coin = 0;  // nothing to buy: only the mount is left to do
    HangarShopper shopper;
    bool done = false;
    for (int i = 0; i < 2000 && !done; ++i) {
        done = shopper.Step();
        World::Frame(1 / 60.f);
    }
    ASSERT_TRUE(done) << shopper.presses();
    const auto& player = *PlayerDataManager::Instance;
    EXPECT_EQ(Logged("RETURN Collider tag = 7"), 1) << "it selected the highest empty spot on the ship";
    EXPECT_EQ(player.i_player_turret_equipped_index[7], 9);
    EXPECT_EQ(player.i_player_turret_equipped_upgradebutton_index[7], waiting);
    EXPECT_EQ(player.i_player_turret_equipped_upgradebutton_index[6], 0);
    EXPECT_EQ(changer->list_goEquippedTurret[7]->name, "Model9");
}

TEST_F(SlotEditorTest, TurretsMountedInTheHangarFightOnTheSameSpotsAndFireWithTheirSlotsTag) {
    Open(kEmpty);
    const int gun = Own(0), heavy = Own(9);
    TurretButtonManager::Instance->GetBtnChange();
    TapWorld(Spot(2)->transform.position());
    Press(ChangeCard(gun)->go_equipBTN);
    Step();
    ASSERT_EQ(selector->i_coverIndex, 7);
    Press(ChangeCard(heavy)->go_equipBTN);
    Step();

    GameScene::Register();
    home->GetBtnSelectGame(1);
    ASSERT_TRUE(
        StepUntil([] { return InGameManager::Instance && InGameManager::Instance->isGameStart; }, 900));
    const auto& mounted = InGameManager::Instance->list_goTurret;
    ASSERT_EQ(mounted.size(), 2u);
    const std::pair<int, const char*> want[] = {{2, "Turret0"}, {7, "Turret9"}};
    for (size_t n = 0; n < 2; ++n) {
        EXPECT_EQ(mounted[n]->name, want[n].second);
        EXPECT_EQ(mounted[n]->parent()->name, "Spot" + std::to_string(want[n].first));
        EXPECT_EQ(mounted[n]->GetComponent<TurretIndex>()->i_myEquippedIndex, want[n].first);
    }
    // Both fire, each shot named after its slot.
    std::set<std::string> tags;
    for (int frame = 0; frame < 600 && tags.size() < 2; ++frame) {
        Step();
        for (const ObjectPool* pool :
             {&PoolManager::Instance->pool_playerMissileNormal, &PoolManager::Instance->pool_playerMissilBig})
            for (const Ref<GameObject>& shot : pool->Items())
                if (shot && shot->activeSelf()) tags.insert(shot->tag);
    }
    EXPECT_EQ(tags, (std::set<std::string>{"PlayerMissile2", "PlayerMissile7"}));
}

TEST(SpotTags, NameTheirSlot) {
    const std::pair<const char*, int> cases[] = {
        {"TurretPos0", 0},   {"TurretPos7", 7},  {"FlightPos0", 8}, {"FlightPos1", 9}, {"TurretPos8", -1},
        {"TurretPos10", -1}, {"FlightPos2", -1}, {"TurretPos", -1}, {"Player", -1},    {"", -1},
    };
    for (const auto& [tag, slot] : cases) EXPECT_EQ(TurretChanger::SpotOfTag(tag), slot) << tag;
}
}  // namespace
