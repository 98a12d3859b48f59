// The four tabs: which cards each builds, where it lays them out, and when it rebuilds or refreshes them.
#include <gtest/gtest.h>

#include <ostream>

#include "game/hangar/store_turret_button_setting_self.h"
#include "game/hangar/turret_button_setting_self.h"
#include "game/hangar/turret_change_button_self_setting.h"
#include "game/hangar/turret_sell_button_self_setting.h"
#include "game/saved/turret_type.h"
#include "tests/game/hangar/lists_fixture.h"

namespace {
constexpr float kH = 200;  // card height of the templates
// Distance from one card's top to the next: 200 of card and 10 of gap, so 210.
constexpr float kRow = kH + 10;

// The lists are opened without a frame passing, so that the first build can be seen before the
// delayed tab selection replaces the upgrade cards.
TEST_F(ListsTest, EnteringBuildsThreeTabsAtOnceAndRebuildsTheUpgradeCardsAfterATenthOfASecond) {
    StoreInventory({2, 5});
    StartManagers(5000);
    OpenLists();
    EXPECT_EQ(Indexes<TurretButtonSettingSelf>(lists->list_btn_turret), (std::vector<int>{0, 1}));
    EXPECT_EQ(lists->list_btn_store.size(), static_cast<std::size_t>(TurretType::kCount));
    EXPECT_EQ(Indexes<TurretSellButtonSelfSetting>(lists->list_btn_turretSell), (std::vector<int>{0, 1}));
    EXPECT_TRUE(lists->list_btn_change.empty());
    EXPECT_TRUE(lists->btn_upgradeTap->interactable);  // nothing selected yet
    // A copy of the handles, not a reference: the list is refilled by the rebuild, while these
    // keep naming the first cards and turn false once those are destroyed.
    const std::vector<Ref<GameObject>> first = lists->list_btn_turret;

    Step(5);  // 0.083 s
    EXPECT_TRUE(first[0]);
    // Seven frames in all make about 0.117 s, just past the tenth of a second that five frames had
    // not reached.
    Step(2);
    EXPECT_FALSE(first[0]) << "the first upgrade cards are destroyed by the tab selection";
    EXPECT_FALSE(first[1]);
    EXPECT_EQ(Indexes<TurretButtonSettingSelf>(lists->list_btn_turret), (std::vector<int>{0, 1}));

    // The upgrade tab is selected: its button is not interactable yet drawn at full strength, its view
    // and selected face shown, every other tab the other way round.
    EXPECT_FALSE(lists->btn_upgradeTap->interactable);
    EXPECT_EQ(lists->btn_upgradeTap->dimmedAlpha, 1);
    EXPECT_TRUE(lists->img_btn_upgrade_active->gameObject->activeSelf());
    EXPECT_FALSE(lists->img_btn_upgrade_inactive->gameObject->activeSelf());
    EXPECT_TRUE(Shown(lists->go_upgradeScroll));
    for (const auto* tab : {&lists->btn_storeTap, &lists->btn_sellTap, &lists->btn_changeTap})
        EXPECT_TRUE((*tab)->interactable);
    for (const auto* view : {&lists->go_storeScroll, &lists->go_sellScroll, &lists->go_changeScroll})
        EXPECT_FALSE(Shown(*view));
    EXPECT_FALSE(lists->img_btn_store_active->gameObject->activeSelf());
    EXPECT_TRUE(lists->img_btn_store_inactive->gameObject->activeSelf());
}

// Rows and content height of the owned-turret tabs; -1 is a sold entry. A height of -1 means "left as
// the test set it".
struct LayoutCase {
    const char* name;
    std::vector<int> inventory;
    bool upgradeTab;  ///< else the sell tab
    // Inventory indexes carried by the built cards, top to bottom. They keep the gaps left by sold
    // entries: {2, -1, 5} gives {0, 2}.
    std::vector<int> entries;
    // Expected y of each card, paired by position with entries; it falls as the list goes down.
    std::vector<float> ys;
    float height;
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

class ListLayoutTest : public ListsTest, public ::testing::WithParamInterface<LayoutCase> {};

// Both contents get odd heights first, so a height that was left alone can be told from one that
// was computed. Selecting the tab then rebuilds its cards from the inventory.
TEST_P(ListLayoutTest, CardsAndContentHeightFollowTheInventory) {
    const LayoutCase& c = GetParam();
    StoreInventory(c.inventory);
    Enter(5000);
    Ref<RectTransform>& content =
        c.upgradeTab ? lists->rt_turretScrollParent : lists->rt_turretSellScrollParent;
    Ref<RectTransform>& other =
        c.upgradeTab ? lists->rt_turretSellScrollParent : lists->rt_turretScrollParent;
    // The scroll view sits on the parent of the content, so the height is set through that parent.
    content->gameObject->parent()->GetComponent<ScrollView>()->SetContentHeight(12345);
    other->gameObject->parent()->GetComponent<ScrollView>()->SetContentHeight(777);
    if (c.upgradeTab) {
        lists->GetBtnUpgrade();
    } else {
        lists->GetBtnSell();
    }
    const auto& cards = c.upgradeTab ? lists->list_btn_turret : lists->list_btn_turretSell;
    if (c.upgradeTab) {
        EXPECT_EQ(Indexes<TurretButtonSettingSelf>(cards), c.entries);
    } else {
        EXPECT_EQ(Indexes<TurretSellButtonSelfSetting>(cards), c.entries);
    }
    // This must stop the test on a mismatch, because the loop below uses the card's position to
    // index the expected values.
    ASSERT_EQ(cards.size(), c.ys.size());
    for (size_t k = 0; k < cards.size(); ++k) {
        EXPECT_FLOAT_EQ(Y(cards[k]), c.ys[k]) << "card " << k;
        EXPECT_EQ(cards[k]->transform.localScale.x, 1);
    }
    EXPECT_FLOAT_EQ(ContentHeight(content), c.height < 0 ? 12345 : c.height);
    EXPECT_FLOAT_EQ(ContentHeight(other), 777) << "the other tab's content is not touched";
}

// Content height is rows x (card height + 10) + card height + 20, where rows are the cards built
// plus the two ship rows on the upgrade tab. For {2, -1, 5} that is 4 x 210 + 220 = 1060, with
// cards at -445 and -655: the sold entry leaves no gap. An inventory of only sold entries still
// sets a height, while an empty one leaves it alone.
INSTANTIATE_TEST_SUITE_P(
    Inventories, ListLayoutTest,
    ::testing::Values(
        // The two ship rows come first on the upgrade tab.
        LayoutCase{"UpgradeSkipsSold",
                   {2, -1, 5},
                   true,
                   {0, 2},
                   {-25 - kRow * 2, -25 - kRow * 3},
                   kRow * 4 + kH + 20},
        LayoutCase{"SellHeightAtSoldLastEntry", {2, 5, -1}, false, {0, 1}, {0, -kRow}, kRow * 2 + kH + 20},
        // No card built: the height uses a card height of 0.
        LayoutCase{"SellOnlySold", {-1}, false, {}, {}, 20},
        LayoutCase{"UpgradeOnlySold", {-1}, true, {}, {}, 10 * 2 + 20},
        LayoutCase{"SellEmpty", {}, false, {}, {}, -1}, LayoutCase{"UpgradeEmpty", {}, true, {}, {}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The store lists each type whether owned or not, so its index and row are both the type: type 2
// sits at -420. The first card starts at 0, without the offset for ship rows.
TEST_F(ListsTest, StoreListsEveryPreviewInTypeOrder) {
    Enter(5000);
    ASSERT_EQ(lists->list_btn_store.size(), static_cast<std::size_t>(TurretType::kCount));
    for (int t = 0; t < TurretType::kCount; ++t) {
        EXPECT_EQ(lists->list_btn_store[t]->GetComponent<StoreTurretButtonSettingSelf>()->i_myIndex, t);
        EXPECT_FLOAT_EQ(Y(lists->list_btn_store[t]), -kRow * t);
    }
    EXPECT_FLOAT_EQ(ContentHeight(lists->rt_storeTurretScrollParent), kRow * TurretType::kCount + kH + 20);
}

// TapUpdate knows the selected tab by its button being not interactable. It then goes through that
// tab's own selection, which is why the button sound plays once and that tab's cards are replaced.
TEST_F(ListsTest, TapUpdateRebuildsOnlyTheSelectedTab) {
    StoreInventory({0, 1});
    StartManagers(5000);
    OpenLists();
    // Taking the count also resets it, so the presses made while opening do not reach the checks
    // below.
    TakeBtnPresses();
    lists->TapUpdate();  // before the first selection every tab is interactable: nothing happens
    EXPECT_EQ(TakeBtnPresses(), 0);

    // Ten frames carry the test past the delayed selection of the upgrade tab, which would
    // otherwise take the selection back from the change tab.
    Step(10);
    lists->GetBtnChange();
    const std::vector<Ref<GameObject>> upgrade = lists->list_btn_turret, store = lists->list_btn_store,
                                       sell = lists->list_btn_turretSell, change = lists->list_btn_change;
    ASSERT_EQ(change.size(), 2u);
    TakeBtnPresses();
    lists->TapUpdate();
    Step();
    EXPECT_EQ(TakeBtnPresses(), 1);
    EXPECT_FALSE(change[0]) << "the change cards were rebuilt";
    EXPECT_EQ(Indexes<TurretChangeButtonSelfSetting>(lists->list_btn_change), (std::vector<int>{0, 1}));
    for (const auto* kept : {&upgrade, &store, &sell})
        EXPECT_TRUE((*kept)[0]) << "other tabs keep their cards";
}

TEST_F(ListsTest, SelectingTheUpgradeTabPlaysTheButtonSoundTwice) {
    Enter(5000);
    lists->GetBtnStore();
    // The count may include sounds from entering, so only a lower bound is checked; the call
    // mainly clears it for the exact counts that follow.
    EXPECT_GE(TakeBtnPresses(), 1);
    lists->GetBtnUpgrade();
    EXPECT_EQ(TakeBtnPresses(), 2) << "the tab, then the assist row's refresh";
    lists->GetBtnSell();
    EXPECT_EQ(TakeBtnPresses(), 1);
}

// The purchase leaves 2000 - 1000 = 1000 coins, less than the 1100 the upgrade costs. The pointer
// taken before the tab change stays valid, since selecting the store does not rebuild the upgrade
// cards.
TEST_F(ListsTest, ABuyInTheStoreDisablesAHiddenUpgradeCardAtOnce) {
    StoreInventory({9});  // its next upgrade costs 1 x 1100
    Enter(2000);          // enough for the upgrade, and for a single gun (1000)
    auto* upgrade = lists->list_btn_turret[0]->GetComponent<TurretButtonSettingSelf>();
    ASSERT_TRUE(upgrade->btn_upgrade->interactable);
    lists->GetBtnStore();
    ASSERT_FALSE(Shown(lists->go_upgradeScroll));
    lists->list_btn_store[0]->GetComponent<StoreTurretButtonSettingSelf>()->GetBtnBUYTurret();
    EXPECT_EQ(data->i_coin, 1000);
    EXPECT_FALSE(upgrade->btn_upgrade->interactable) << "refreshed in its hidden view";
    // The store card has doubled its price to 2000, so this direct call must be refused: the coins
    // stay at 1000 and the count stays at the original turret plus one gun.
    lists->list_btn_store[0]->GetComponent<StoreTurretButtonSettingSelf>()->GetBtnBUYTurret();
    EXPECT_EQ(data->i_coin, 1000) << "the second single gun costs 2000";
    EXPECT_EQ(turrets->i_countTurret, 2);
}

// The balance rises from 500 to 5500, well above the price of 1000, yet the coin refresh does not
// enable the button again. Only selecting the store tab, which builds new cards, does.
TEST_F(ListsTest, AStoreCardDisabledByThePriceStaysDisabledUntilTheStoreIsBuiltAgain) {
    Enter(500);
    auto* card = lists->list_btn_store[0]->GetComponent<StoreTurretButtonSettingSelf>();
    ASSERT_FALSE(card->btn_buy->interactable);
    data->AddCoin(5000);  // a sale, say
    HomeUI::Instance->CoinUse();
    EXPECT_FALSE(card->btn_buy->interactable);
    lists->GetBtnStore();
    // The card is looked up again because the earlier pointer belongs to the cards that the new
    // build replaced.
    EXPECT_TRUE(
        lists->list_btn_store[0]->GetComponent<StoreTurretButtonSettingSelf>()->btn_buy->interactable);
}
}  // namespace
