// The upgrade tab's two ship rows: hit points and assist, on a fresh start and after one upgrade each.
#include <gtest/gtest.h>

#include <climits>

#include "game/hangar/ship_hp_upgrade.h"
#include "game/hangar/store_turret_button_setting_self.h"
#include "tests/game/hangar/lists_fixture.h"

namespace {
// Enters the hangar lists with a chosen balance, buys an upgrade and checks that the coins, the
// level in memory, the stored level and the row's texts agree. The first two tests start with
// exactly one upgrade's price, so the purchase leaves 0 coins and the next level cannot be paid.
// The other two start from bad stored levels and from a balance that another purchase has lowered.
TEST_F(ListsTest, ShipHitPointRowShowsAndSellsTheNextLevel) {
    Enter(2100);
    ShipHPUpgrade* row = lists->shipHPupgrade.get();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text_lv->text, "Lv.1");
    EXPECT_EQ(row->text_HP->text, "HP : 100");
    EXPECT_EQ(row->text_upgradePrice->text, "2,100");
    ASSERT_TRUE(row->btn_upgrade->interactable);

    row->btn_upgrade->SimulateClick();
    EXPECT_EQ(data->i_coin, 0);
    // The fallback of -1 tells a saved zero from a key that was never written.
    EXPECT_EQ(store().GetInt(SavedKeys::kCoin, -1), 0);
    EXPECT_EQ(player->i_playerHPLv, 2);
    EXPECT_EQ(store().GetInt(SavedKeys::kPlayerHPLv, -1), 2);
    EXPECT_EQ(player->f_playerHP, 105);
    EXPECT_EQ(row->text_lv->text, "Lv.2");
    EXPECT_EQ(row->text_HP->text, "HP : 105");
    EXPECT_EQ(row->text_upgradePrice->text, "2,200");
    EXPECT_FALSE(row->btn_upgrade->interactable);

    // The button is already disabled, so the handler is called directly to show that it refuses by
    // itself.
    row->GetBtnShipUpgrade();  // too few coins
    EXPECT_EQ(data->i_coin, 0);
    EXPECT_EQ(player->i_playerHPLv, 2);
}

TEST_F(ListsTest, AssistRowShowsAndSellsTheNextLevel) {
    Enter(1000);
    EXPECT_EQ(lists->text_assitLv->text, "Level.1");
    EXPECT_EQ(lists->text_assitDMG->text, "DMG : 10");
    EXPECT_EQ(lists->text_assistUpgradePrice->text, "1,000");
    ASSERT_TRUE(lists->btn_assistUpgrade->interactable);

    lists->btn_assistUpgrade->SimulateClick();
    EXPECT_EQ(data->i_coin, 0);
    EXPECT_EQ(store().GetInt(SavedKeys::kCoin, -1), 0);
    EXPECT_EQ(player->i_playerAssistLv, 2);
    EXPECT_EQ(store().GetInt(SavedKeys::kPlayerAssistLv, -1), 2);
    EXPECT_EQ(turrets->f_assistDMG, 12);
    EXPECT_EQ(lists->text_assitLv->text, "Level.2");
    EXPECT_EQ(lists->text_assitDMG->text, "DMG : 12");
    EXPECT_EQ(lists->text_assistUpgradePrice->text, "1,200");
    EXPECT_FALSE(lists->btn_assistUpgrade->interactable);
}

TEST_F(ListsTest, StoredLevelsBelowOneAreSoldAsLevelOneAndNeverPayThePlayer) {
    // A damaged or hand-edited store: each row prices and charges from level 1.
    for (const int stored : {0, -10, INT_MIN}) {
        // The levels go into the store before Enter, so that the rows start from them.
        World::Reset();
        store().SetInt(SavedKeys::kPlayerAssistLv, stored);
        store().SetInt(SavedKeys::kPlayerHPLv, stored);
        // 3100 pays for both upgrades at level 1: 1,000 for assist leaves 2,100, the exact hit
        // point price, and then 0.
        Enter(3100);
        EXPECT_EQ(lists->text_assistUpgradePrice->text, "1,000") << stored;
        lists->btn_assistUpgrade->SimulateClick();
        EXPECT_EQ(data->i_coin, 2100) << stored;
        // The new level is 2, not the stored value plus one: -10 must not become -9.
        EXPECT_EQ(store().GetInt(SavedKeys::kPlayerAssistLv, 0), 2) << stored;
        ShipHPUpgrade* row = lists->shipHPupgrade.get();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->text_upgradePrice->text, "2,100") << stored;
        row->btn_upgrade->SimulateClick();
        EXPECT_EQ(data->i_coin, 0) << stored;
        EXPECT_EQ(store().GetInt(SavedKeys::kPlayerHPLv, 0), 2) << stored;
    }
}

TEST_F(ListsTest, AssistPressAfterABuyLoweredTheBalancePaysNothing) {
    Enter(1500);
    ASSERT_TRUE(lists->btn_assistUpgrade->interactable);
    lists->GetBtnStore();
    // 1500 less 1000 leaves 500, below the assist price of 1,000.
    lists->list_btn_store[0]->GetComponent<StoreTurretButtonSettingSelf>()->GetBtnBUYTurret();  // 1000
    ASSERT_EQ(data->i_coin, 500);
    EXPECT_TRUE(lists->btn_assistUpgrade->interactable)
        << "the assist button lags until the tab is built again";
    // The button still looks affordable here, so only the check against the current balance stops
    // the sale.
    lists->AssistLvUP();
    EXPECT_EQ(data->i_coin, 500);
    EXPECT_EQ(player->i_playerAssistLv, 1);
}
}  // namespace
