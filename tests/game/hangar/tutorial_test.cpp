// The first-run tutorial through the shipped hangar: a new player's whole path with real presses, its
// timings, the overlay laid over the real buttons, the presses it refuses, the lists it finds empty and
// the reward that survives a quit.
#include <set>

#include "engine/core/number_format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/ui_geometry.h"
#include "game/art/tutorial_art.h"
#include "game/hangar/store_turret_button_setting_self.h"
#include "game/hangar/turret_button_manager.h"
#include "game/hangar/turret_button_setting_self.h"
#include "game/hangar/turret_change_button_self_setting.h"
#include "game/hangar/turret_changer.h"
#include "game/hangar/tutorial.h"
#include "game/saved/loadout.h"
#include "game/saved/pending_payment.h"
#include "tests/game/hangar/hangar_fixture.h"

namespace {
class TutorialTest : public HangarTest {
  protected:
    Tutorial* Open(int coins = SavedKeys::kCoinDefault) {
        store().SetInt(SavedKeys::kCoin, coins);
        OpenHangar(/*firstVisit=*/true);
        tutorial = home->go_tutorialScript->GetComponent<Tutorial>();
        return tutorial;
    }
    static Rect RectOf(const GameObject* o) {
        return UiGeometry::CanvasRectOf(*o->GetComponent<RectTransform>());
    }
    /// A finger's press and release on the centre of `o`, one frame each.
    static void Tap(const GameObject* o) {
        const Vector2 at = Canvas::CanvasToScreen(RectOf(o).center());
        Input::Push({PointerPhase::Down, 0, at});
        Step();
        Input::Push({PointerPhase::Up, 0, at});
        Step();
    }
    /// The hand points at `target` from beside it: the target's middle, where its caption and price
    /// sit, is left in sight.
    bool HandOn(const Ref<GameObject>& target) const {
        if (!tutorial->rt_handle->gameObject->activeInHierarchy() ||
            tutorial->rt_handle->gameObject->parent() != target.get())
            return false;
        const Rect hand = RectOf(tutorial->rt_handle->gameObject);
        EXPECT_FALSE(hand.Contains(RectOf(target.get()).center())) << target->name;
        EXPECT_TRUE(RectOf(target.get()).Contains(TipOf(hand))) << target->name;
        return true;
    }
    static Vector2 TipOf(const Rect& hand) {
        return {hand.x + TutorialArt::kHandTip.x * hand.width,
                hand.y + TutorialArt::kHandTip.y * hand.height};
    }
    /// Waits for the hand to point at `target`; false if it never does.
    bool WaitForHand(const Ref<GameObject>& target) const {
        return StepUntil([&] { return HandOn(target); }, 600);
    }
    static bool Interactable(const Ref<GameObject>& o) { return o->GetComponent<Button>()->interactable; }
    static TurretButtonManager& lists() { return *TurretButtonManager::Instance; }
    static const auto& Slots() {
        return PlayerDataManager::Instance->i_player_turret_equipped_upgradebutton_index;
    }
    void ExpectRectsEqual(const Rect& a, const Rect& b) {
        EXPECT_NEAR(a.x, b.x, 0.01f);
        EXPECT_NEAR(a.y, b.y, 0.01f);
        EXPECT_NEAR(a.width, b.width, 0.01f);
        EXPECT_NEAR(a.height, b.height, 0.01f);
    }
    /// Through the consent popup and the buy, to the change copy with the hand on it.
    void BuyFirstTurret() {
        ASSERT_TRUE(StepUntil(
            [&] { return tutorial->rt_gdpr_popup->transform().localScale.x >= 0.999f && Time::time > 0.6; }));
        Tap(tutorial->rt_gdpr_popup->gameObject->FindChild("ConsentClose"));
        ASSERT_TRUE(WaitForHand(tutorial->go_menu_buy));
        Tap(tutorial->go_menu_buy.get());
        ASSERT_TRUE(HandOn(tutorial->go_btn_BUY));
        Tap(tutorial->go_btn_BUY.get());
        ASSERT_TRUE(WaitForHand(tutorial->go_menu_change));
    }

    Tutorial* tutorial = nullptr;
};

TEST_F(TutorialTest, ANewPlayerBuysMountsAndUpgradesAFirstTurretAndIsPaidOnce) {
    Open();
    EXPECT_TRUE(tutorial->go_tutorial->activeSelf());
    EXPECT_EQ(tutorial->i_tutorial_step, 0);
    EXPECT_TRUE(tutorial->img_fade->gameObject->activeSelf());
    EXPECT_TRUE(tutorial->rt_gdpr_popup->gameObject->activeSelf());
    // The dimmer takes presses meant for the hangar: the battle button stays where it is.
    Step(40);
    Tap(home->go_battleBTN.get());
    EXPECT_TRUE(home->go_battleBTN->activeSelf());

    // Step 1 begins 0.5 s after the consent popup's close, which plays no sound of its own.
    const int buttonSounds = Played("btn");
    Tap(tutorial->rt_gdpr_popup->gameObject->FindChild("ConsentClose"));
    EXPECT_EQ(tutorial->i_tutorial_step, 1);
    EXPECT_EQ(Played("btn"), buttonSounds);
    StepSeconds(0.45f);
    EXPECT_FALSE(tutorial->go_menu_buy->activeSelf());
    StepSeconds(0.07f);
    EXPECT_TRUE(HandOn(tutorial->go_menu_buy));
    EXPECT_TRUE(Interactable(tutorial->go_menu_buy));
    for (const Ref<GameObject>* other :
         {&tutorial->go_menu_upgrade, &tutorial->go_menu_sell, &tutorial->go_menu_change})
        EXPECT_FALSE(Interactable(*other));
    ExpectRectsEqual(RectOf(tutorial->go_menu_buy.get()), RectOf(lists().btn_storeTap->gameObject));

    Tap(tutorial->go_menu_buy.get());
    EXPECT_FALSE(lists().btn_storeTap->interactable) << "the store tab is selected";
    // The overlay lies exactly over the first store card's buy button, before any frame is drawn.
    const auto* storeCard = lists().list_btn_store[0]->GetComponent<StoreTurretButtonSettingSelf>();
    ExpectRectsEqual(RectOf(tutorial->go_btn_BUY.get()), RectOf(storeCard->btn_buy->gameObject));
    Tap(tutorial->go_btn_BUY.get());
    EXPECT_EQ(data().i_coin, 4500);
    EXPECT_EQ(TurretDataManager::Instance->list_BoughtTurretIndex, std::vector<int>{0});
    EXPECT_EQ(TurretDataManager::Instance->list_TurretLevel, std::vector<int>{1});

    ASSERT_TRUE(WaitForHand(tutorial->go_menu_change));
    Tap(tutorial->go_menu_change.get());
    EXPECT_FALSE(lists().btn_changeTap->interactable) << "the change tab is selected";
    const auto* changeCard = lists().list_btn_change[0]->GetComponent<TurretChangeButtonSelfSetting>();
    ExpectRectsEqual(RectOf(tutorial->go_btn_equip.get()), RectOf(changeCard->go_equipBTN.get()));
    // The point sequence: 4.0 s with the equip overlay shown but disabled, the dimmer clear but taking
    // presses (a tap on the real upgrade tab changes nothing).
    StepSeconds(0.2f);
    EXPECT_TRUE(tutorial->go_btn_equip->activeSelf());
    EXPECT_FALSE(Interactable(tutorial->go_btn_equip));
    EXPECT_TRUE(tutorial->img_fade->gameObject->activeSelf());
    EXPECT_NEAR(tutorial->img_fade->color.a, 0, 1e-4f);
    Tap(lists().btn_upgradeTap->gameObject);
    EXPECT_FALSE(lists().btn_changeTap->interactable);
    // Nothing marks the equip button while it takes no press.
    const Rect equip = RectOf(tutorial->go_btn_equip.get());
    for (int frame = 0; frame < 210; ++frame) {  // to 3.77 s since the change tab
        for (const GameObject* mark :
             {tutorial->go_point0.get(), tutorial->go_point1.get(), tutorial->rt_handle->gameObject})
            if (mark->activeInHierarchy()) {
                EXPECT_FALSE(equip.Contains(RectOf(mark).center())) << mark->name;
            }
        Step();
    }
    EXPECT_FALSE(Interactable(tutorial->go_btn_equip));
    StepSeconds(0.3f);
    EXPECT_TRUE(Interactable(tutorial->go_btn_equip));
    EXPECT_TRUE(HandOn(tutorial->go_btn_equip));

    Tap(tutorial->go_btn_equip.get());
    EXPECT_EQ(Slots()[7], 0) << "the highest empty slot of an empty ship";
    EXPECT_EQ(PlayerDataManager::Instance->i_player_turret_equipped_index[7], 0);
    EXPECT_EQ(std::count(Slots().begin(), Slots().end(), 0), 1);

    ASSERT_TRUE(WaitForHand(tutorial->go_menu_upgrade));
    Tap(tutorial->go_menu_upgrade.get());
    const int price = TurretDataManager::Instance->list_TurretUpgradePrice[0];
    const auto* upgradeCard = lists().list_btn_turret[0]->GetComponent<TurretButtonSettingSelf>();
    ExpectRectsEqual(RectOf(tutorial->go_btn_upgrade.get()), RectOf(upgradeCard->btn_upgrade->gameObject));
    Tap(tutorial->go_btn_upgrade.get());
    EXPECT_EQ(TurretDataManager::Instance->list_TurretLevel[0], 2);
    EXPECT_EQ(data().i_coin, 4500 - price);
    // The card under the overlay shows the new level and the next price at once.
    EXPECT_EQ(upgradeCard->text_Level->text, "Lv.2");
    EXPECT_EQ(upgradeCard->text_upgradePrice->text,
              FormatN0(TurretDataManager::Instance->list_TurretUpgradePrice[0]));
    EXPECT_NE(TurretDataManager::Instance->list_TurretUpgradePrice[0], price);
    EXPECT_TRUE(store().GetBool(SavedKeys::kTutorialFinished, false));
    ASSERT_TRUE(PendingPayment::Read());
    EXPECT_EQ(PendingPayment::Read()->coins, Tutorial::kReward);

    ASSERT_TRUE(StepUntil([&] {
        return tutorial->rt_finishPopup->transform().localScale.x >= 0.999f &&
               tutorial->rt_finishPopup->transform().localScale.x <= 1.001f;
    }));
    GameObject* collect = tutorial->rt_finishPopup->gameObject->FindChild("RewardCollect");
    collect->GetComponent<Button>()->SimulateClick();
    collect->GetComponent<Button>()->SimulateClick();  // a second press while the popup closes
    Tap(collect);
    EXPECT_EQ(data().i_coin, 4500 - price + Tutorial::kReward);
    EXPECT_EQ(store().GetInt(SavedKeys::kCoin, 0), 4500 - price + Tutorial::kReward);
    EXPECT_FALSE(PendingPayment::Read());
    StepSeconds(0.4f);
    EXPECT_FALSE(tutorial->rt_finishPopup->gameObject->activeSelf());
    EXPECT_FALSE(tutorial->img_fade->gameObject->activeSelf());
    EXPECT_TRUE(tutorial->go_tutorial->activeSelf()) << "the overlay's root stays for the visit";

    // The daily reward waits for the next visit, which has no tutorial.
    EXPECT_FALSE(home->rt_dailyPopup->gameObject->activeSelf());
    EXPECT_FALSE(home->go_freeGift->activeSelf());
    SceneManager::LoadSceneNow(HangarScene::kName);
    EXPECT_FALSE(HomeUI::Instance->go_tutorialScript->activeSelf());
    EXPECT_TRUE(HomeUI::Instance->isTutorialFinished);
    EXPECT_TRUE(HomeUI::Instance->rt_dailyPopup->gameObject->activeSelf());
    EXPECT_TRUE(HomeUI::Instance->go_freeGift->activeSelf());
}

TEST_F(TutorialTest, EachControlActsOnceAndOnlyInItsOwnStep) {
    Open();
    // Out of turn: nothing happens.
    tutorial->GetBtnTurretBuy();
    tutorial->GetBtnEquip();
    tutorial->GetBtnUpgrade();
    tutorial->GetBtnFinishReward();
    EXPECT_EQ(data().i_coin, 5000);
    EXPECT_EQ(TurretDataManager::Instance->i_countTurret, 0);
    BuyFirstTurret();
    tutorial->GetBtnStore();
    tutorial->GetBtnTurretBuy();  // a second buy
    EXPECT_EQ(TurretDataManager::Instance->i_countTurret, 1);
    Tap(tutorial->go_menu_change.get());
    EXPECT_FALSE(Interactable(tutorial->go_menu_change)) << "the copy takes no second press";
    ASSERT_TRUE(WaitForHand(tutorial->go_btn_equip));
    Tap(tutorial->go_btn_equip.get());
    // Pressing the change copy or the equip again after the mount adds no second slot.
    tutorial->GetBtnEquipTap();
    tutorial->GetBtnEquip();
    StepSeconds(5);
    EXPECT_EQ(std::count(Slots().begin(), Slots().end(), 0), 1);
    EXPECT_EQ(Slots()[7], 0);
    EXPECT_EQ(Slots()[6], -1);
}

TEST_F(TutorialTest, ARunInterruptedAfterItsMountNeverMountsThatTurretTwice) {
    // The earlier run bought entry 0 and mounted it in slot 7, then the player left.
    StartManagers();
    Loadout loadout;
    loadout.types = {-1, -1, -1, -1, -1, -1, -1, 0};
    ApplyLoadout(loadout);
    World::Reset();
    Open();
    BuyFirstTurret();  // entry 1
    Tap(tutorial->go_menu_change.get());
    ASSERT_TRUE(WaitForHand(tutorial->go_btn_equip));
    Tap(tutorial->go_btn_equip.get());
    EXPECT_EQ(Slots()[7], 0);
    EXPECT_EQ(Slots()[6], 1) << "the new turret, in the highest empty slot";
    EXPECT_EQ(std::count(Slots().begin(), Slots().end(), 0), 1);
}

TEST_F(TutorialTest, WithNothingToPointAtTheTutorialStillEndsAndPays) {
    Open(/*coins=*/100);  // cannot buy the 500-coin turret
    BuyFirstTurret();
    EXPECT_EQ(data().i_coin, 100);
    EXPECT_EQ(TurretDataManager::Instance->i_countTurret, 0);
    Tap(tutorial->go_menu_change.get());  // no card: straight on to the upgrade step
    ASSERT_TRUE(WaitForHand(tutorial->go_menu_upgrade));
    Tap(tutorial->go_menu_upgrade.get());  // no card: the end
    EXPECT_EQ(tutorial->i_tutorial_step, 4);
    EXPECT_TRUE(store().GetBool(SavedKeys::kTutorialFinished, false));
    ASSERT_TRUE(StepUntil([&] { return tutorial->rt_finishPopup->transform().localScale.x >= 0.999f; }));
    StepSeconds(0.5f);
    Tap(tutorial->rt_finishPopup->gameObject->FindChild("RewardCollect"));
    EXPECT_EQ(data().i_coin, 100 + Tutorial::kReward);
}

TEST_F(TutorialTest, AQuitDuringTheRewardPopupPaysTheRewardAtTheNextStart) {
    Open();
    BuyFirstTurret();
    Tap(tutorial->go_menu_change.get());
    ASSERT_TRUE(WaitForHand(tutorial->go_btn_equip));
    Tap(tutorial->go_btn_equip.get());
    ASSERT_TRUE(WaitForHand(tutorial->go_menu_upgrade));
    Tap(tutorial->go_menu_upgrade.get());
    Tap(tutorial->go_btn_upgrade.get());
    const int balance = data().i_coin;
    // The game is killed with the reward popup up; the next start pays it once, with a log line.
    World::Reset();
    StartManagers();
    EXPECT_EQ(data().i_coin, balance + Tutorial::kReward);
    EXPECT_FALSE(PendingPayment::Read());
    const auto& lines = Logger::Captured();
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const std::string& l) { return l.starts_with("Paid 3000 coins from the tutorial"); }),
              1);
    World::Reset();
    StartManagers();
    EXPECT_EQ(data().i_coin, balance + Tutorial::kReward) << "paid once";
}

TEST_F(TutorialTest, PointingAtANewTargetRestartsTheOneBlinkOnItsFirstFrame) {
    Open();
    tutorial->handleFinger(Tutorial::kFingerDelay, Tutorial::kAnFingerDelay);
    StepSeconds(0.4f);
    ASSERT_TRUE(tutorial->go_handle1->activeSelf());
    tutorial->handleFinger(Tutorial::kFingerDelay, Tutorial::kAnFingerDelay);
    EXPECT_TRUE(tutorial->go_handle0->activeSelf());
    EXPECT_FALSE(tutorial->go_handle1->activeSelf());
    // One sequence: 0.3 s of the first frame, 0.5 s of the second, again.
    StepSeconds(0.25f);
    EXPECT_TRUE(tutorial->go_handle0->activeSelf());
    StepSeconds(0.1f);
    EXPECT_TRUE(tutorial->go_handle1->activeSelf());
    StepSeconds(0.4f);
    EXPECT_TRUE(tutorial->go_handle1->activeSelf());
    StepSeconds(0.1f);
    EXPECT_TRUE(tutorial->go_handle0->activeSelf());
    tutorial->HandleOff();
    EXPECT_FALSE(tutorial->IsBlinking());
    EXPECT_FALSE(tutorial->rt_handle->gameObject->activeSelf());
}
}  // namespace
