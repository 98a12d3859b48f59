// The pilot shopping on the real lists with a virtual finger, and the coin book it keeps.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/autopilot/hangar_shopper.h"
#include "tests/game/hangar/lists_fixture.h"

namespace {
/// Runs the shopper one step per frame until it is done; false if it never finished.
bool Shop(HangarShopper& shopper, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (shopper.Step()) return true;
        World::Frame(1 / 60.f);
    }
    return false;
}

int LoggedChange(const char* source) {
    int sum = 0;
    const std::string prefix = std::string("Autopilot coins: ") + source + " ";
    for (const std::string& line : Logger::Captured())
        if (const auto at = line.find(prefix); at != std::string::npos)
            sum += std::stoi(line.substr(at + prefix.size()));
    return sum;
}

TEST_F(ListsTest, PilotBuysTheBestTurretThroughTheStoreTabAndLogsThePrice) {
    Enter(5000);
    HangarShopper shopper;
    ASSERT_TRUE(Shop(shopper));
    EXPECT_EQ(turrets->list_BoughtTurretIndex, (std::vector<int>{4}));  // 5000 in the test table
    EXPECT_EQ(data->i_coin, 0);
    EXPECT_EQ(LoggedChange("buy"), -5000);
    EXPECT_FALSE(lists->btn_storeTap->interactable) << "it went to the store tab";
}

TEST_F(ListsTest, PilotWithATurretWaitingForASlotTakesTheCheapestShipUpgradesUntilNothingIsAffordable) {
    StoreInventory({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1});  // none mounted: no buying, no turret upgrades
    store().SetInt(SavedKeys::kPlayerAssistLv, 7);         // the assist's next level costs 2200
    Enter(4400);
    HangarShopper shopper;
    ASSERT_TRUE(Shop(shopper));
    // Hit points at 2100 are cheaper; then both cost 2200 and the hit points, held, go on.
    EXPECT_EQ(player->i_playerHPLv, 3);
    EXPECT_EQ(player->i_playerAssistLv, 7);
    EXPECT_EQ(data->i_coin, 100);
    EXPECT_EQ(LoggedChange("ship"), -4300);
    EXPECT_EQ(LoggedChange("assist"), 0);
    EXPECT_EQ(turrets->i_countTurret, 12);
    EXPECT_EQ(shopper.presses(), 1) << "both levels in one hold";
}

TEST_F(ListsTest, PilotScrollsToAMountedTurretFarDownTheList) {
    StoreInventory({1, 2, 3, 4, 5, 6, 7, 8, 9, 0});
    StoreSlot(0, 0, 9);  // the last card, far below the view: its upgrade (250) is all 300 coins buy
    Enter(300);
    HangarShopper shopper;
    ASSERT_TRUE(Shop(shopper));
    EXPECT_EQ(turrets->list_TurretLevel[9], 2);
    EXPECT_EQ(data->i_coin, 50);
    EXPECT_EQ(LoggedChange("upgrade"), -250);
    EXPECT_GT(lists->go_upgradeScroll->GetComponent<ScrollView>()->scrollOffset(), 1000);
}
}  // namespace
