// The turret lists in the shipped hangar: where they sit, and the sale from a sell card to the rebuilt list.
#include "game/hangar/turret_button_manager.h"
#include "game/hangar/turret_sell_button_self_setting.h"
#include "game/saved/turret_type.h"
#include "hangar_fixture.h"

namespace {
// Fetches the settings of the card at list position k without a bounds check, so callers assert
// the list's size first.
TurretSellButtonSelfSetting* SellCard(const TurretButtonManager& lists, size_t k) {
    return lists.list_btn_turretSell[k]->GetComponent<TurretSellButtonSelfSetting>();
}

TEST_F(HangarTest, ListsSitInTheUpgradePanelAndSurviveThePanelSwitch) {
    store().SetInt(SavedKeys::kCoin, 100000);
    OpenHangar();
    TurretButtonManager* lists = TurretButtonManager::Instance;
    ASSERT_NE(lists, nullptr);
    StepSeconds(0.2f);
    EXPECT_FALSE(lists->btn_upgradeTap->interactable) << "the upgrade tab is selected";
    EXPECT_NE(home->rt_upgradeGroup->gameObject->FindChild("ListArea/TabBar"), nullptr);
    EXPECT_EQ(home->rt_upgradeGroup->gameObject->FindChild("TurretButtonManager"), nullptr)
        << "the manager is outside the panel the switch hides";
    EXPECT_EQ(lists->list_btn_store.size(), static_cast<std::size_t>(TurretType::kCount));
    // Held as a Ref so the check after the switch asks about this very card object, not about
    // whatever then stands first in the list.
    const Ref<GameObject> storeCard = lists->list_btn_store[0];

    home->GetBtnSelect();
    StepSeconds(0.6f);
    home->GetBtnBackToUpgrade();
    StepSeconds(0.6f);
    EXPECT_TRUE(storeCard) << "no second start-up rebuilt the cards";
    EXPECT_EQ(TurretButtonManager::Instance, lists);
}

TEST_F(HangarTest, SellingFromASellCardPaysOnceAndTheRebuiltListDropsIt) {
    store().SetInt(SavedKeys::kCoin, 1000);
    OpenHangar();
    TurretDataManager& turrets = *TurretDataManager::Instance;
    // Turret types 0 and 2 become inventory entries 0 and 1, so entry 1 holds type 2 and mixing up
    // the two numbers would show. These calls add turrets without touching the coins, which the
    // sum after the sale relies on.
    turrets.BUYNEWTurret(0);
    turrets.BUYNEWTurret(2);
    TurretButtonManager& lists = *TurretButtonManager::Instance;
    StepSeconds(0.2f);
    lists.GetBtnSell();
    ASSERT_EQ(lists.list_btn_turretSell.size(), 2u);
    TurretSellButtonSelfSetting* card = SellCard(lists, 1);
    const int price = turrets.SellPriceCaculator(2, 1);
    card->go_btn_sell->GetComponent<Button>()->SimulateClick();
    EXPECT_EQ(home->text_Title->text, card->text_Name->text);
    EXPECT_EQ(home->text_Lv->text, "Lv.1");
    EXPECT_EQ(home->text_DMG->text, card->text_DMG->text);
    // The popup remembers the inventory entry (1), while the preview object is named after the
    // turret type (2).
    EXPECT_EQ(home->i_sellIndex, 1);
    EXPECT_EQ(home->img_sellTurretBG->gameObject->children().front()->name, "TurretPreview2");
    StepSeconds(0.5f);

    Button* confirm = ButtonNamed(home->rt_SellPopup->gameObject, "BtnSell");
    confirm->SimulateClick();
    EXPECT_EQ(data().i_coin, 1000 + price);
    // A sold entry turns into -1 instead of being erased, so {0, 2} becomes {0, -1} and the
    // entries around it keep the indexes that ship slots refer to.
    EXPECT_EQ(turrets.list_BoughtTurretIndex, (std::vector<int>{0, -1}));
    ASSERT_EQ(lists.list_btn_turretSell.size(), 1u) << "rebuilt at once, before the popup closes";
    EXPECT_EQ(SellCard(lists, 0)->i_myIndex, 0);
    EXPECT_TRUE(home->rt_SellPopup->gameObject->activeSelf());
    confirm->SimulateClick();  // a second press while it closes
    StepSeconds(0.5f);
    EXPECT_EQ(data().i_coin, 1000 + price) << "paid once";
}

// A popup left open while its entry was sold or mounted behind it once paid for the turret again.
TEST_F(HangarTest, AConfirmForAnEntrySoldOrMountedSinceIsRefusedAndPaysNothing) {
    OpenHangar();
    TurretDataManager& turrets = *TurretDataManager::Instance;
    turrets.BUYNEWTurret(0);
    turrets.BUYNEWTurret(1);
    StepSeconds(0.2f);

    home->SellPopupOpen("Gun", "Lv.1", "DMG", 150, 0, 0);
    // Sells entry 0 behind the open popup, which still holds that index. This call pays no coins
    // itself, so the balance stays at the default unless the confirm pays.
    turrets.TurretSell(0);
    ButtonNamed(home->rt_SellPopup->gameObject, "BtnSell")->SimulateClick();
    EXPECT_EQ(data().i_coin, SavedKeys::kCoinDefault);
    EXPECT_TRUE(Logger::CapturedContains("Sale refused: inventory entry 0 is already sold; nothing paid"));
    StepSeconds(0.5f);
    EXPECT_FALSE(home->rt_SellPopup->gameObject->activeSelf());

    PlayerDataManager& player = *PlayerDataManager::Instance;
    // Mounts entry 1 in slot 3 by writing both per-slot arrays directly. Entry 1 also holds type
    // 1, so both take the same number.
    player.i_player_turret_equipped_index[3] = 1;
    player.i_player_turret_equipped_upgradebutton_index[3] = 1;
    home->SellPopupOpen("Twin", "Lv.1", "DMG", 600, 1, 1);
    ButtonNamed(home->rt_SellPopup->gameObject, "BtnSell")->SimulateClick();
    EXPECT_EQ(data().i_coin, SavedKeys::kCoinDefault);
    // The refused entry keeps its type; a sale would have left -1 here.
    EXPECT_EQ(turrets.list_BoughtTurretIndex[1], 1);
    EXPECT_TRUE(
        Logger::CapturedContains("Sale refused: inventory entry 1 is mounted in ship slot 3; nothing paid"));
}

TEST_F(HangarTest, TheSellPopupClosesOnceHoweverOftenItsCloseIsPressed) {
    OpenHangar();
    TurretDataManager::Instance->BUYNEWTurret(0);
    home->SellPopupOpen("Gun", "Lv.1", "DMG", 150, 0, 0);
    StepSeconds(0.5f);
    // Played counts over the whole captured log, so the clicks heard so far are subtracted.
    const int clicks = Played("btn");
    Button* close = ButtonNamed(home->rt_SellCloseBtn->gameObject->parent(), "BtnSellClose");
    close->SimulateClick();
    // No frame runs between the two presses, so the second must be ignored from the first press
    // on, not just once the closing has finished.
    close->SimulateClick();
    EXPECT_EQ(Played("btn"), clicks + 1);
    StepSeconds(0.5f);
    EXPECT_FALSE(home->rt_SellPopup->gameObject->activeSelf());
}
}  // namespace
