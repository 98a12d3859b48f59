// The pilot's shopping policy over the real lists: what it would press next.
#include <gtest/gtest.h>

#include <ostream>

#include "game/autopilot/hangar_shopping.h"
#include "tests/game/hangar/lists_fixture.h"

namespace {
// One row of the policy table, filled by position: the two defaulted fields stay last so that most
// rows can leave them out.
struct ShoppingCase {
    const char* name;
    std::vector<int> inventory;
    // Values are indexes into `inventory`, not turret types: {1} puts the second turret owned into
    // slot 0.
    std::vector<int> mountedEntries;  ///< mounted in slots 0, 1, ... in this order
    int coins;
    const char* source;  ///< nullptr: nothing to buy
    int price;
    PilotKinds::Policy policy = PilotKinds::Policy::Base;
    int firstLevel = 1;  ///< entry 0's level
    // Makes googletest print the case's name in its messages instead of the raw bytes of the
    // struct.
    friend void PrintTo(const ShoppingCase& c, std::ostream* os) { *os << c.name; }
};

// Entry 0 is the single gun (type 0) and entries 1 to 7 are type 9; kAll mounts each entry in the
// slot of the same number.
const std::vector<int> kFull = {0, 9, 9, 9, 9, 9, 9, 9};
const std::vector<int> kAll = {0, 1, 2, 3, 4, 5, 6, 7};

class ShoppingTest : public ListsTest, public ::testing::WithParamInterface<ShoppingCase> {};

TEST_P(ShoppingTest, NextPressFollowsThePolicy) {
    const ShoppingCase& c = GetParam();
    StoreInventory(c.inventory);
    // Stores entry 0 again with the case's level, so it has to follow StoreInventory; the check
    // keeps inventory[0] from being read when nothing is owned.
    if (!c.inventory.empty()) StoreEntry(0, c.inventory[0], c.firstLevel);
    store().SetInt(SavedKeys::kPlayerAssistLv, 7);  // the assist's next level costs 2200
    for (size_t s = 0; s < c.mountedEntries.size(); ++s) {
        const int entry = c.mountedEntries[s];
        // A slot is stored with both the type and the entry: for kFull, slot 1 gets type 9 and
        // entry 1.
        StoreSlot(static_cast<int>(s), c.inventory[static_cast<size_t>(entry)], entry);
    }
    Enter(c.coins);
    const auto choice = HangarShopping::Next(*lists, c.policy);
    if (!c.source) {
        // The message is evaluated only if the expectation fails, which means a choice exists, so
        // an empty optional is not dereferenced.
        EXPECT_FALSE(choice.has_value()) << choice->source;
        return;
    }
    ASSERT_TRUE(choice.has_value());
    EXPECT_STREQ(choice->source, c.source);
    EXPECT_EQ(choice->price, c.price);
    ASSERT_NE(choice->button, nullptr);
    // Only buying happens on the store tab; ship, assist and turret upgrades are all expected on
    // the upgrade tab.
    EXPECT_EQ(choice->tab,
              std::string(c.source) == "buy" ? HangarShopping::Tab::Store : HangarShopping::Tab::Upgrade);
}

// The purse decides what competes. With 1500 coins the ship (2100) and assist (2200) are out of
// reach, leaving upgrades at 250 and 1100. Even picks 1100 when entry 0 is at level 3, since the
// heavy guns are then lowest, and 250 when all levels are equal.
INSTANTIATE_TEST_SUITE_P(
    Careers, ShoppingTest,
    ::testing::Values(
        // Store prices 1000 x (type + 1); ship 2100, assist 2200, a level-1 single gun's upgrade 250.
        ShoppingCase{"FreshBuysTheDearestAffordableTurret", {}, {}, 5000, "buy", 5000},
        ShoppingCase{"AnUnmountedTurretStopsBuying", {4}, {}, 5000, "ship", 2100},
        ShoppingCase{"BuysFirstWhileASlotIsEmpty", {0}, {0}, 5000, "buy", 5000},
        ShoppingCase{"MountedTurretUpgradeWhenNoTurretIsAffordable", {0}, {0}, 900, "upgrade", 250},
        ShoppingCase{"UnmountedUpgradesAreNotUseful", {0, 1}, {1}, 600, "upgrade", 300},
        ShoppingCase{"FullShipSpendsOnUpgrades",
                     {9, 9, 9, 9, 9, 9, 9, 9},
                     {0, 1, 2, 3, 4, 5, 6, 7},
                     1100,
                     "upgrade",
                     1100},
        ShoppingCase{"NothingAffordable", {}, {}, 999, nullptr, 0},
        // The other policies, on a full ship of a single gun (entry 0) and seven heavy guns (upgrade 1100).
        ShoppingCase{"BaseTakesTheCheapest", kFull, kAll, 3000, "upgrade", 250},
        ShoppingCase{"ShipFirstTakesHitPoints", kFull, kAll, 3000, "ship", 2100, PilotKinds::Policy::Ship},
        ShoppingCase{"LazyTakesTheDearest", kFull, kAll, 3000, "assist", 2200, PilotKinds::Policy::Lazy},
        ShoppingCase{"GunUpgradesItsStrongest", kFull, kAll, 1500, "upgrade", 1100, PilotKinds::Policy::Gun},
        ShoppingCase{"GunFallsBackToTheCheapest", kFull, kAll, 1000, "upgrade", 250, PilotKinds::Policy::Gun},
        ShoppingCase{"EvenUpgradesTheLowestLevel", kFull, kAll, 1500, "upgrade", 1100,
                     PilotKinds::Policy::Even, 3},
        ShoppingCase{"EvenTakesTheCheapestOfEqualLevels", kFull, kAll, 1500, "upgrade", 250,
                     PilotKinds::Policy::Even}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
