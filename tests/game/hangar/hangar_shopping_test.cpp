// The pilot's shopping policy over the real lists: what it would press next.
#include <gtest/gtest.h>

#include <ostream>

#include "game/autopilot/hangar_shopping.h"
#include "tests/game/hangar/lists_fixture.h"

namespace {
// One row of the policy table. `inventory` lists turret types, and a position in it is the entry
// number; `mountedEntries` holds those positions, not types. With {0, 1} and {1}, entry 1 of type
// 1 sits in slot 0 while entry 0 stays unmounted.
struct ShoppingCase {
    const char* name;
    std::vector<int> inventory;
    std::vector<int> mountedEntries;  ///< mounted in slots 0, 1, ... in this order
    int coins;
    const char* source;  ///< nullptr: nothing to buy
    int price;
    // Lets GoogleTest print the case name on failure instead of the struct's raw bytes.
    friend void PrintTo(const ShoppingCase& c, std::ostream* os) { *os << c.name; }
};

class ShoppingTest : public ListsTest, public ::testing::WithParamInterface<ShoppingCase> {};

// The inventory and slots are stored before `Enter`, and the policy is only asked for its choice;
// nothing is pressed.
TEST_P(ShoppingTest, NextPressFollowsThePolicy) {
    const ShoppingCase& c = GetParam();
    StoreInventory(c.inventory);
    for (size_t s = 0; s < c.mountedEntries.size(); ++s) {
        const int entry = c.mountedEntries[s];
        StoreSlot(static_cast<int>(s), c.inventory[static_cast<size_t>(entry)], entry);
    }
    Enter(c.coins);
    const auto choice = HangarShopping::Next(*lists);
    if (!c.source) {
        // The message is only evaluated when the expectation fails, which is when `choice` holds a
        // value, so the dereference is sound.
        EXPECT_FALSE(choice.has_value()) << choice->source;
        return;
    }
    ASSERT_TRUE(choice.has_value());
    EXPECT_STREQ(choice->source, c.source);
    EXPECT_EQ(choice->price, c.price);
    ASSERT_NE(choice->button, nullptr);
    // Only "buy" belongs to the store tab; "assist" and "upgrade" are both expected on the upgrade
    // tab.
    EXPECT_EQ(choice->tab,
              std::string(c.source) == "buy" ? HangarShopping::Tab::Store : HangarShopping::Tab::Upgrade);
}

// 5000 coins reach type 4, priced 1000 x 5. At 900 every store turret, the ship and the assist
// cost too much, leaving the 250 upgrade, and 999 is one short of the cheapest purchase.
INSTANTIATE_TEST_SUITE_P(
    Careers, ShoppingTest,
    ::testing::Values(
        // Store prices 1000 x (type + 1); ship 2100, assist 1000, a level-1 single gun's upgrade 250.
        ShoppingCase{"FreshBuysTheDearestAffordableTurret", {}, {}, 5000, "buy", 5000},
        ShoppingCase{"AnUnmountedTurretStopsBuying", {4}, {}, 5000, "assist", 1000},
        ShoppingCase{"BuysFirstWhileASlotIsEmpty", {0}, {0}, 5000, "buy", 5000},
        ShoppingCase{"MountedTurretUpgradeWhenNoTurretIsAffordable", {0}, {0}, 900, "upgrade", 250},
        ShoppingCase{"UnmountedUpgradesAreNotUseful", {0, 1}, {1}, 600, "upgrade", 300},
        ShoppingCase{"FullShipSpendsOnUpgrades",
                     {9, 9, 9, 9, 9, 9, 9, 9},
                     {0, 1, 2, 3, 4, 5, 6, 7},
                     1000,
                     "assist",
                     1000},
        ShoppingCase{"NothingAffordable", {}, {}, 999, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
