// The four card kinds: what they show, what their buttons pay and change, and the equipped looks.
#include <gtest/gtest.h>

#include <ostream>

#include <climits>

#include "engine/core/number_format.h"
#include "engine/ui/image.h"
#include "game/art/list_art.h"
#include "game/hangar/store_price.h"
#include "game/hangar/store_turret_button_setting_self.h"
#include "game/hangar/turret_button_setting_self.h"
#include "game/hangar/turret_change_button_self_setting.h"
#include "game/hangar/turret_sell_button_self_setting.h"
#include "tests/game/hangar/lists_fixture.h"

namespace {
// Relies on the store list holding one card per turret type in type order, so the type serves as
// the index. The pointer belongs to the built card, so fetch it again after the store tab has been
// rebuilt.
StoreTurretButtonSettingSelf* StoreCard(TurretButtonManager* lists, int type) {
    return lists->list_btn_store[static_cast<size_t>(type)]->GetComponent<StoreTurretButtonSettingSelf>();
}

// The price is 2 x 250 = 500 and so is the balance, so the check must accept equality. Afterwards
// level 3 gives damage 10 + 2 x 2 = 14 and a next price of 3 x 250 = 750, which an empty purse
// cannot pay.
TEST_F(ListsTest, UpgradeCardShowsItsTurretAndAnExactBalanceUpgradeLeavesNothing) {
    StoreInventory({0}, 2);  // single gun at level 2: damage 10 + 2, next upgrade 2 x 250
    Enter(500);
    auto* card = lists->list_btn_turret[0]->GetComponent<TurretButtonSettingSelf>();
    EXPECT_EQ(card->text_Level->text, "Lv.2");
    EXPECT_EQ(card->text_Name->text, "T0");
    EXPECT_EQ(card->text_DMG->text, "DMG : 12  /  0.5 Sec");
    EXPECT_EQ(card->text_upgradePrice->text, "500");
    ASSERT_TRUE(card->btn_upgrade->interactable);

    card->btn_upgrade->SimulateClick();
    EXPECT_EQ(data->i_coin, 0);
    // The fallback of -1 differs from the expected 0, so a key that was never written fails here
    // instead of passing as an empty balance.
    EXPECT_EQ(store().GetInt(SavedKeys::kCoin, -1), 0);
    EXPECT_EQ(store().GetInt("str_turretLevel0", -1), 3);
    EXPECT_EQ(card->text_Level->text, "Lv.3");
    EXPECT_EQ(card->text_DMG->text, "DMG : 14  /  0.5 Sec");
    EXPECT_EQ(card->text_upgradePrice->text, "750");
    EXPECT_FALSE(card->btn_upgrade->interactable);

    // Calling the handler directly goes round the disabled button, so this proves that the handler
    // checks the balance itself.
    card->GetBtnUpgrade();  // too few coins: nothing paid, nothing raised
    EXPECT_EQ(data->i_coin, 0);
    EXPECT_EQ(store().GetInt("str_turretLevel0", -1), 3);
}

// Priced as stored, level -3 would cost -3 x 250 = -750, and paying that would add 750 coins.
// Reading it as 0 makes both entries cost 0, so the balance stays 0 through both upgrades.
TEST_F(ListsTest, AStoredLevelOfZeroUpgradesForNothingAndANegativeOneIsReadAsZeroAndNeverPaysThePlayer) {
    StoreInventory({0, 0});
    store().SetInt("str_turretLevel0", 0);   // price 0 x 250: any balance pays it
    store().SetInt("str_turretLevel1", -3);  // below the least level: read as 0, never priced below nothing
    Enter(0);
    auto* free = lists->list_btn_turret[0]->GetComponent<TurretButtonSettingSelf>();
    auto* negative = lists->list_btn_turret[1]->GetComponent<TurretButtonSettingSelf>();
    ASSERT_EQ(free->text_upgradePrice->text, "0");
    ASSERT_EQ(negative->text_upgradePrice->text, "0");
    EXPECT_TRUE(Logger::CapturedContains("Saved 'str_turretLevel1' = -3 is below its least level 0"));

    free->GetBtnUpgrade();
    EXPECT_EQ(store().GetInt("str_turretLevel0", -9), 1);
    // The upgrade counts from the level as read, not as stored: the saved value goes from -3 to 1,
    // not to -2. The fallback -9 matches neither, so a missing key shows up.
    negative->GetBtnUpgrade();
    EXPECT_EQ(store().GetInt("str_turretLevel1", -9), 1);
    EXPECT_EQ(data->i_coin, 0);
    EXPECT_EQ(store().GetInt(SavedKeys::kCoin, -1), 0);
}

TEST_F(ListsTest, EveryCardCarriesThePreviewOfItsType) {
    StoreInventory({7});
    Enter(5000);
    // The change tab has no cards until it is first selected, so without this call
    // list_btn_change[0] below would not exist.
    lists->GetBtnChange();
    // A holder must have exactly one child, so a preview added twice to the same card is caught as
    // well as a missing one. The returned pointer is still owned by the holder's hierarchy.
    const auto previewOf = [](const Ref<Image>& holder) {
        EXPECT_EQ(holder->gameObject->children().size(), 1u);
        return holder->gameObject->children().front();
    };
    GameObject* upgrade =
        previewOf(lists->list_btn_turret[0]->GetComponent<TurretButtonSettingSelf>()->img_bg);
    EXPECT_EQ(upgrade->name, "TurretPreview7");
    // The upgrade card insets its preview by its own position and size values, while the sell card
    // below keeps position (0, 0), so the two placements are checked apart.
    EXPECT_EQ(upgrade->GetComponent<RectTransform>()->anchoredPosition, (Vector2{1, 1}));
    EXPECT_EQ(upgrade->GetComponent<RectTransform>()->sizeDelta, (Vector2{1, 1}));
    EXPECT_TRUE(upgrade->activeSelf());
    GameObject* sell =
        previewOf(lists->list_btn_turretSell[0]->GetComponent<TurretSellButtonSelfSetting>()->img_bg);
    EXPECT_EQ(sell->name, "TurretPreview7");
    EXPECT_EQ(sell->GetComponent<RectTransform>()->anchoredPosition, (Vector2{0, 0}));
    EXPECT_EQ(
        previewOf(lists->list_btn_change[0]->GetComponent<TurretChangeButtonSelfSetting>()->img_bg)->name,
        "TurretPreview7");
    // Store cards take their preview from the type they offer and not from the inventory: type 3
    // is shown although the only turret owned is of type 7.
    EXPECT_EQ(previewOf(StoreCard(lists, 3)->img_bg)->name, "TurretPreview3");
    EXPECT_EQ(previewOf(StoreCard(lists, 3)->img_bg)->GetComponent<Image>()->raycastTarget, false);
}

// The store price doubles per copy owned; sold copies do not count.
struct StorePriceCase {
    // Becomes the suffix of the generated test name, so it must be unique in the suite and hold
    // only characters that GoogleTest accepts there.
    const char* name;
    // One turret type per inventory entry; -1 marks a sold entry.
    std::vector<int> inventory;
    int type;
    int price;
    // GoogleTest finds this friend by argument-dependent lookup and prints the case by its name
    // instead of dumping its raw bytes.
    friend void PrintTo(const StorePriceCase& c, std::ostream* os) { *os << c.name; }
};

// WithParamInterface adds the parameter to the existing fixture, which already derives from the
// GoogleTest base class.
class StorePriceTest : public ListsTest, public ::testing::WithParamInterface<StorePriceCase> {};

// The card's price is its base price times 2 to the power of the copies owned. Both the number
// kept for paying and the formatted text are checked, since a player reads one and is charged the
// other.
TEST_P(StorePriceTest, PriceDoublesPerOwnedCopy) {
    const StorePriceCase& c = GetParam();
    StoreInventory(c.inventory);
    Enter(1000000);
    StoreTurretButtonSettingSelf* card = StoreCard(lists, c.type);
    EXPECT_EQ(card->i_price, c.price);
    EXPECT_EQ(card->text_buyPrice->text, FormatN0(c.price));
}

// With no copy the single gun costs its base of 1000. One kept copy of type 3 gives 4000 x 2 =
// 8000, the sold entry adding nothing. Two copies of type 1 give 2000 x 4 = 8000, and the type 2
// turret between them does not count.
INSTANTIATE_TEST_SUITE_P(Inventories, StorePriceTest,
                         ::testing::Values(StorePriceCase{"NoneOwned", {}, 0, 1000},
                                           StorePriceCase{"OneKeptOneSold", {-1, 3}, 3, 8000},
                                           StorePriceCase{"OtherKindsDoNotCount", {1, 2, 1}, 1, 8000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListsTest, BuyingPaysThePriceAddsTheTurretAndDoublesTheCard) {
    Enter(5000);
    lists->GetBtnStore();
    // Fetched after the store tab is selected, because that selection builds new store cards. The
    // purchase itself updates this same card in place, so the pointer stays good for the checks on
    // the doubled price.
    StoreTurretButtonSettingSelf* card = StoreCard(lists, 0);
    card->btn_buy->SimulateClick();
    EXPECT_EQ(data->i_coin, 4000);
    EXPECT_EQ(store().GetInt(SavedKeys::kCoin, -1), 4000);
    EXPECT_EQ(turrets->list_BoughtTurretIndex, (std::vector<int>{0}));
    EXPECT_EQ(card->i_price, 2000);
    EXPECT_EQ(card->text_buyPrice->text, "2,000");
    EXPECT_TRUE(Logger::CapturedContains("My Index = 0  My Price = 1000"));
    EXPECT_TRUE(Logger::CapturedContains("GET BTN INDEX ==0"));
    EXPECT_TRUE(lists->list_btn_turret.empty()) << "the upgrade tab shows the turret when it is built next";
    lists->GetBtnUpgrade();
    EXPECT_EQ(lists->list_btn_turret.size(), 1u);
}

// Twenty-three single guns put the next one's price past 32 bits. It once wrapped to a negative price that
// every balance passed, and the "purchase" added coins.
TEST_F(ListsTest, APriceBeyondTheBalanceLimitIsShownSaturatedAndNeverPaid) {
    // 500 x 2^22 is 2,097,152,000, which still fits below INT_MAX (2,147,483,647). One more
    // doubling gives 4,194,304,000, so the value is held at INT_MAX and the flag is set.
    EXPECT_FALSE(StoreTurretPrice(500, 22).saturated);
    EXPECT_EQ(StoreTurretPrice(500, 22).value, 500 << 22);
    EXPECT_TRUE(StoreTurretPrice(500, 23).saturated);
    EXPECT_EQ(StoreTurretPrice(500, 23).value, INT_MAX);
    // A count far beyond the width of an int, where a plain shift by the whole count would be
    // undefined behaviour.
    EXPECT_TRUE(StoreTurretPrice(1, 100000).saturated);

    StoreInventory(std::vector<int>(31, 0));  // 1000 x 2^31
    // The balance equals the saturated price, so a bare comparison of price and balance would let
    // the purchase through. Only the saturation flag tells this price from one that can really be
    // paid.
    Enter(INT_MAX);
    StoreTurretButtonSettingSelf* card = StoreCard(lists, 0);
    EXPECT_EQ(card->i_price, INT_MAX);
    EXPECT_TRUE(card->isPriceSaturated);
    EXPECT_EQ(card->text_buyPrice->text, "2,147,483,647");
    EXPECT_FALSE(card->btn_buy->interactable);
    // The handler is called past its disabled button and must refuse by itself, leaving both the
    // coins and the 31 turrets as they were.
    card->GetBtnBUYTurret();
    EXPECT_EQ(data->i_coin, INT_MAX);
    EXPECT_EQ(turrets->i_countTurret, 31);
}

TEST_F(ListsTest, TheSecretCardShowsQuestionMarksAndCannotBeBought) {
    // With the largest possible balance, a refusal cannot come from a lack of coins.
    Enter(INT_MAX);
    StoreTurretButtonSettingSelf* card = StoreCard(lists, 4);
    // An ordinary card is turned into the secret one by changing its index; ButtonUpdate then
    // redraws its texts and its button from that index.
    card->i_myIndex = StoreTurretButtonSettingSelf::kSecretIndex;
    card->ButtonUpdate();
    EXPECT_EQ(card->text_Name->text, "Secret Turret");
    EXPECT_EQ(card->text_DMG->text, "??????");
    EXPECT_EQ(card->text_buyPrice->text, "???");
    EXPECT_FALSE(card->btn_buy->interactable);
    card->GetBtnBUYTurret();
    EXPECT_EQ(data->i_coin, INT_MAX);
    EXPECT_EQ(turrets->i_countTurret, 0);
}

TEST_F(ListsTest, AnEntryMountedInSlotSixShowsItsEquippedStateInEveryOwnedTab) {
    StoreInventory({1, 4});
    // Slot 6 holds type 4 from inventory entry 1. The entry index decides which card counts as
    // mounted, so the two values must agree with the inventory above.
    StoreSlot(6, 4, 1);
    Enter(5000);
    lists->GetBtnChange();
    const auto up = Cards<TurretButtonSettingSelf>(lists->list_btn_turret);
    const auto sell = Cards<TurretSellButtonSelfSetting>(lists->list_btn_turretSell);
    const auto change = Cards<TurretChangeButtonSelfSetting>(lists->list_btn_change);
    ASSERT_EQ(up.size(), 2u);
    ASSERT_EQ(sell.size(), 2u);
    ASSERT_EQ(change.size(), 2u);
    // Entry 0 is the unmounted counterpart: each pair of faces must swap between the two cards, so
    // a face that is stuck on or off fails for one of them.
    for (int k : {0, 1}) {
        const bool mounted = k == 1;
        EXPECT_EQ(Shown(up[k]->go_equipped), mounted);
        EXPECT_EQ(Shown(sell[k]->go_equipped), mounted);
        EXPECT_EQ(Shown(sell[k]->go_btn_sell), !mounted);
        EXPECT_EQ(Shown(sell[k]->go_btn_sell_equipped), mounted);
        EXPECT_EQ(Shown(change[k]->go_equippedBG), mounted);
        EXPECT_EQ(Shown(change[k]->go_equippedBTN), mounted);
        EXPECT_EQ(Shown(change[k]->go_equipBTN), !mounted);
    }
    EXPECT_EQ(sell[1]->go_btn_sell_equipped->GetComponent<Button>(), nullptr) << "the equipped face is inert";
}

TEST_F(ListsTest, TheSellCardOffersItsTurretAndChangesNothing) {
    StoreInventory({0}, 4);  // sells for 300 + 4 x 25
    Enter(5000);
    lists->GetBtnSell();
    auto* card = lists->list_btn_turretSell[0]->GetComponent<TurretSellButtonSelfSetting>();
    EXPECT_EQ(card->text_sellPrice->text, "400");
    Ref<GameObject> sellButton = card->go_btn_sell;
    // The click only hands the entry index and the price, 300 + 4 x 25 = 400, to HomeUI. The coins
    // and the inventory must still be untouched at this point.
    sellButton->GetComponent<Button>()->SimulateClick();
    EXPECT_EQ(HomeUI::Instance->i_sellIndex, 0);
    EXPECT_EQ(HomeUI::Instance->i_sellPrice, 400);
    EXPECT_EQ(data->i_coin, 5000);
    EXPECT_EQ(turrets->list_BoughtTurretIndex, (std::vector<int>{0}));
}

// The same entry sits in slots 1 and 5. Each removal clears one slot, the highest first, so the
// card turns back to its equip face only after the second removal.
TEST_F(ListsTest, TakingOffEmptiesTheHighestSlotHoldingTheEntry) {
    StoreInventory({2});
    StoreSlot(1, 2, 0);
    StoreSlot(5, 2, 0);
    Enter(5000);
    lists->GetBtnChange();
    auto* card = lists->list_btn_change[0]->GetComponent<TurretChangeButtonSelfSetting>();
    ASSERT_TRUE(Shown(card->go_equippedBTN));
    card->go_equippedBTN->GetComponent<Button>()->SimulateClick();
    EXPECT_EQ(player->i_player_turret_equipped_index[5], -1);
    EXPECT_EQ(player->i_player_turret_equipped_upgradebutton_index[5], -1);
    // The fallback is 0 here because -1 is the expected value: a key that was never saved must not
    // look like an emptied slot.
    EXPECT_EQ(store().GetInt("i_player_turret_equipped_index5", 0), -1);
    EXPECT_EQ(store().GetInt("playerTurretEquippedUpgradeDataIndex5", 0), -1);
    EXPECT_EQ(player->i_player_turret_equipped_index[1], 2) << "the lower slot still holds it";
    EXPECT_TRUE(Shown(card->go_equippedBTN));
    card->GetBtnRemove();
    EXPECT_EQ(player->i_player_turret_equipped_index[1], -1);
    EXPECT_TRUE(Shown(card->go_equipBTN));
    EXPECT_FALSE(Shown(card->go_equippedBG));
}
TEST_F(ListsTest, EquipWithNoSlotSelectedMountsNothing) {
    StoreInventory({2});
    Enter(5000);
    lists->GetBtnChange();
    auto* card = lists->list_btn_change[0]->GetComponent<TurretChangeButtonSelfSetting>();
    card->go_equipBTN->GetComponent<Button>()->SimulateClick();
    EXPECT_TRUE(Logger::CapturedContains("Equip card 0: no ship slot is selected; nothing mounted"));
    // Each of the eight slots must still be -1, so a mount into some default slot would be caught
    // too.
    EXPECT_EQ(player->i_player_turret_equipped_index, std::vector<int>(8, -1));
    EXPECT_TRUE(Shown(card->go_equipBTN));
}
}  // namespace
