// Press and hold on the upgrade buttons, and the progress the cards show, on the real lists.
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/ui_geometry.h"
#include "game/hangar/assist_upgrade.h"
#include "game/hangar/card_progress.h"
#include "game/hangar/ship_hp_upgrade.h"
#include "game/hangar/store_turret_button_setting_self.h"
#include "game/hangar/turret_button_setting_self.h"
#include "game/ui/hold_repeat.h"
#include "tests/game/hangar/lists_fixture.h"

namespace {
Vector2 ScreenCentre(GameObject& o) {
    const RectTransform* rt = o.GetComponent<RectTransform>();
    return Canvas::CanvasToScreen(UiGeometry::Bounds(UiGeometry::LocalToCanvas(o), rt->rect()).center());
}

/// Holds the primary pointer down on `o` for `seconds`, then lifts it; a frame after the lift.
void HoldThroughInput(GameObject& o, float seconds) {
    const Vector2 at = ScreenCentre(o);
    Input::Push({PointerPhase::Down, 0, at});
    for (float t = 0; t < seconds; t += 1 / 60.f) World::Frame(1 / 60.f);
    Input::Push({PointerPhase::Up, 0, at});
    World::Frame(1 / 60.f);
    World::Frame(1 / 60.f);
}

Label* Child(GameObject& card, const char* name) {
    GameObject* o = card.FindChild(name);
    return o ? o->GetComponent<Label>() : nullptr;
}
}  // namespace

TEST_F(ListsTest, HoldingAnUpgradeRepeatsItUntilTheBalanceIsShortAndTheReleaseAddsNothing) {
    StoreInventory({0});
    StoreSlot(0, 0, 0);
    Enter(250 + 500 + 750 + 100);  // levels 2, 3 and 4, then 100 short of level 5
    auto* card = lists->list_btn_turret[0]->GetComponent<TurretButtonSettingSelf>();
    TakeBtnPresses();
    HoldThroughInput(*card->btn_upgrade->gameObject, 5);
    EXPECT_EQ(turrets->list_TurretLevel[0], 4);
    EXPECT_EQ(data->i_coin, 100);
    EXPECT_EQ(store().GetInt(SavedKeys::Indexed(SavedKeys::kTurretLevel, 0), 0), 4) << "each repeat is saved";
    EXPECT_EQ(TakeBtnPresses(), 3) << "each repeat sounds, the release adds nothing";
}

TEST_F(ListsTest, ATapUpgradesOnceAndAHoldAcceleratesOnTheShipRow) {
    StoreInventory({0});
    StoreSlot(0, 0, 0);
    Enter(1000000);
    auto* card = lists->list_btn_turret[0]->GetComponent<TurretButtonSettingSelf>();
    HoldThroughInput(*card->btn_upgrade->gameObject, 0.1f);
    EXPECT_EQ(turrets->list_TurretLevel[0], 2) << "a tap: one upgrade, on release";
    // The ship row: repeats come after 0.4 s, 0.25 s apart, each a fifth quicker, never under 0.04 s.
    GameObject* ship = lists->shipHPupgrade->btn_upgrade->gameObject;
    HoldThroughInput(*ship, 1.0f);
    const int afterOneSecond = player->i_playerHPLv - 1;
    EXPECT_GE(afterOneSecond, 2);
    EXPECT_LE(afterOneSecond, 4);
    HoldThroughInput(*ship, 3.0f);
    EXPECT_GT(player->i_playerHPLv - 1 - afterOneSecond, 3 * afterOneSecond) << "a longer hold goes faster";
}

TEST_F(ListsTest, CardsShowTheNextLevelsGainAndHowManyOfAKindAreOwned) {
    StoreInventory({0, 3, 0});  // the test table: 2 and 0.5 damage a level
    StoreSlot(0, 0, 0);
    Enter(50000);
    EXPECT_EQ(Child(*lists->list_btn_turret[0], "NextLevel")->text, "+2 next level");
    EXPECT_EQ(Child(*lists->list_btn_turret[1], "NextLevel")->text, "+0.5 next level");
    EXPECT_EQ(Child(*lists->shipHPupgrade->gameObject, "NextLevel")->text, "+5 next level");
    EXPECT_EQ(Child(*lists->assistUpgrade->gameObject, "NextLevel")->text, "+2 next level");
    // The store: "Owned ×N" on the kinds owned, "NEW" on the others, updated by a purchase.
    lists->btn_storeTap->SimulateClick();
    Step(10);
    auto store = Cards<StoreTurretButtonSettingSelf>(lists->list_btn_store);
    ASSERT_GE(store.size(), 2u);
    EXPECT_EQ(Child(*store[0]->gameObject, "Level")->text, "Owned \u00d72");
    EXPECT_EQ(Child(*store[1]->gameObject, "Level")->text, "NEW");
    store[1]->GetBtnBUYTurret();
    Step(1);
    EXPECT_EQ(Child(*store[1]->gameObject, "Level")->text, "Owned \u00d71");
}

TEST(CardProgressTest, NextLevelRoundsToOneDecimalAndTwoUnderOne) {
    const std::pair<float, const char*> cases[] = {{5, "+5 next level"},
                                                   {1.75f, "+1.8 next level"},
                                                   {14.7f, "+14.7 next level"},
                                                   {0.28f, "+0.28 next level"}};
    for (const auto& [gain, text] : cases) EXPECT_EQ(CardProgress::NextLevel(gain), text) << gain;
}
