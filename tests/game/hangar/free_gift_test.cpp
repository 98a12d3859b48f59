#include <gtest/gtest.h>

#include <string>

#include "engine/core/number_format.h"
#include "engine/core/random.h"
#include "tests/game/hangar/hangar_rewards_fixture.h"

TEST(FreeGiftSchedule, OffersByCount) {
    struct Case {
        int count;
        float draw;
        bool before;  // the flag before the schedule ran
        int coins;
        bool isFree;
    };
    const Case cases[] = {
        {1, 0.9f, false, 3000, false},  {2, 0.9f, true, 3000, true},  // no popup: the flag is left alone
        {3, 0.f, false, 3000, true},    {4, 0.f, false, 3000, true},    {6, 0.f, false, 3000, true},
        {8, 0.f, false, 3000, true},    {5, 0.f, true, 5000, false},    {7, 0.f, true, 6000, false},
        {9, 0.f, true, 6000, false},    {10, 0.9f, false, 3000, false},  // keeps what the scene gave it
        {10, 0.1f, true, 3000, true},   {11, 0.5f, true, 7000, false},   // exactly one half: behind an ad
        {11, 0.51f, false, 3000, true}, {25, 1.f, false, 3000, true},   {26, 0.f, true, 7000, false},
    };
    for (const Case& c : cases) {
        const FreeGift::Offer offer = FreeGift::Schedule(c.count, c.draw, c.before);
        EXPECT_EQ(offer.coins, c.coins) << c.count << " " << c.draw;
        EXPECT_EQ(offer.isFree, c.isFree) << c.count << " " << c.draw;
    }
}

using FreeGiftTest = HangarRewardsTest;

// Each visit after the tutorial counts once; the popup shows from the third count to the twenty-fifth,
// with the button the schedule picks and the amount in the counter format.
TEST_F(FreeGiftTest, VisitsCountAndOpenThePopupFromTheThirdToTheTwentyFifth) {
    FinishTutorial();
    clock->now = LocalMoment(2027, 3, 5);
    store().SetInt(SavedKeys::kDay, 4);  // the daily reward is done: the gift is alone here
    for (int count = 1; count <= 26; ++count) {
        SCOPED_TRACE(count);
        Visit();
        EXPECT_EQ(store().GetInt(SavedKeys::kRewardCount, 0), count);
        EXPECT_EQ(gift->i_rewardCount, count);
        const bool shown = count >= 3 && count <= 25;
        EXPECT_EQ(GiftShown(), shown);
        if (!shown) continue;
        EXPECT_EQ(gift->text_coinValue->text, FormatN0(static_cast<long long>(gift->i_coinValue)));
        EXPECT_EQ(gift->go_btnFree->activeSelf(), gift->isFree);
        EXPECT_EQ(gift->go_btnAds->activeSelf(), !gift->isFree);
        if (count == 5) {
            EXPECT_EQ(gift->text_coinValue->text, "5,000");
        }
        if (count == 10) {
            EXPECT_FALSE(gift->isFree);  // what the scene gives the flag
        }
        if (count >= 11) {
            EXPECT_EQ(gift->i_coinValue, gift->isFree ? 3000 : 7000);
        }
    }
}

TEST_F(FreeGiftTest, LaterVisitsDrawBothOffersAboutEvenly) {
    int free = 0;
    for (int i = 0; i < 200; ++i) {
        gift = GameObject::Create("Gift", nullptr, false)->AddComponent<FreeGift>();
        gift->i_rewardCount = 11;
        gift->Coculate();
        free += gift->isFree ? 1 : 0;
        Destroy(gift->gameObject);
    }
    EXPECT_GT(free, 70);
    EXPECT_LT(free, 130);
}

TEST_F(FreeGiftTest, TheDrawLeavesTheBattlesRandomStreamAlone) {
    const uint64_t before = Random::State();
    gift = GameObject::Create("Gift", nullptr, false)->AddComponent<FreeGift>();
    gift->i_rewardCount = 12;
    gift->Coculate();
    EXPECT_EQ(Random::State(), before);
}

TEST_F(FreeGiftTest, TheCloseButtonPaysNothingAndTheCountIsSpent) {
    FinishTutorial();
    store().SetInt(SavedKeys::kRewardCount, 2);
    store().SetInt(SavedKeys::kDay, 4);
    Visit();
    Step(kSettle);
    const int before = Coins();
    Tap(RewardPopups::kGiftCloseName);
    Step(kSettle);
    EXPECT_FALSE(GiftShown());
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(store().GetInt(SavedKeys::kRewardCount, 0), 3);
    gift->GetBtnCoinGetFree();  // a late press on the closed popup
    EXPECT_EQ(Coins(), before);
}

// The popup takes 0.5 s to close; presses in that time, on either button, pay nothing more.
TEST_F(FreeGiftTest, TheFreeCollectPaysOncePerOpening) {
    FinishTutorial();
    store().SetInt(SavedKeys::kRewardCount, 2);
    store().SetInt(SavedKeys::kDay, 4);
    Visit();
    Step(kSettle);
    const int before = Coins();
    Tap(RewardPopups::kGiftFreeName);
    Tap(RewardPopups::kGiftFreeName);
    gift->GetBtnCoinGetFree();
    EXPECT_EQ(Coins(), before + 3000);
    Step(kSettle);
    EXPECT_FALSE(GiftShown());
    EXPECT_EQ(Coins(), before + 3000);
}

// The gift panel lies outside the panels the switch shows and hides: going to the stages and back
// neither counts the visit again nor reopens the popup.
TEST_F(FreeGiftTest, ThePanelSwitchNeverCountsTheVisitAgain) {
    FinishTutorial();
    store().SetInt(SavedKeys::kDay, 4);
    Visit();
    for (int i = 0; i < 3; ++i) {
        home->GetBtnSelect();
        Step(40);
        home->GetBtnBackToUpgrade();
        Step(40);
    }
    EXPECT_EQ(store().GetInt(SavedKeys::kRewardCount, 0), 1);
    EXPECT_FALSE(GiftShown());
}
