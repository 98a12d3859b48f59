#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_manager.h"
#include "game/saved/pending_payment.h"
#include "tests/game/hangar/hangar_rewards_fixture.h"

namespace {
int LogCount(const std::string& text) {
    int n = 0;
    for (const std::string& line : Logger::Captured()) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
}
}  // namespace

class GiftAdsTest : public HangarRewardsTest {
  protected:
    /// The fifth visit: 5000 coins behind an ad, the popup fully open.
    void OpenAdGift() {
        FinishTutorial();
        store().SetInt(SavedKeys::kRewardCount, 4);
        store().SetInt(SavedKeys::kDay, 4);
        Visit();
        Step(kSettle);
        ASSERT_TRUE(GiftShown());
        ASSERT_FALSE(gift->isFree);
    }
    bool FailShown() const { return home->go_adsFail->activeSelf(); }
    std::string Notice() const {
        return home->go_adsFail->FindChild("AdsFailText")->GetComponent<Label>()->text;
    }
    bool AdButtonInteractable() const { return Find(RewardPopups::kGiftAdsName)->interactable; }
    void ExpectNoAdShown(bool loadFails);
};

TEST_F(GiftAdsTest, StartInitialisesTheSdkAndLoadsAnAdOnTheMainLoop) {
    GameObject* o = GameObject::Create("AdmobAdManager");
    manager = o->AddComponent<AdmobAdManager>("app-id", "unit-id");
    EXPECT_EQ(AdmobAdManager::Instance, manager);
    Step();  // Start
    ASSERT_EQ(ads->initialisedWith, std::vector<std::string>{"app-id"});
    ASSERT_NE(ads->Latest(), nullptr);
    EXPECT_EQ(ads->Latest()->unitId, "unit-id");
    EXPECT_FALSE(Logger::CapturedContains("HandleRewardedAdLoaded event received"));  // never inside the call
    Step();
    EXPECT_TRUE(Logger::CapturedContains("HandleRewardedAdLoaded event received"));
}

// Watched to the end: paid once, however often the SDK reports the reward; a new ad loads on close.
TEST_F(GiftAdsTest, AWatchedAdPaysTheGiftOnceAndANewAdLoads) {
    StartAdManager();
    OpenAdGift();
    const int before = Coins();
    Tap(RewardPopups::kGiftAdsName);
    EXPECT_FALSE(AdButtonInteractable());
    FakeRewardedAd* ad = ads->Latest();
    ASSERT_TRUE(ad->showing);
    EXPECT_TRUE(home->go_adLoading->activeSelf());  // until the ad opens, a frame later
    Step();
    EXPECT_TRUE(Logger::CapturedContains("HandleRewardedAdOpening event received"));
    EXPECT_FALSE(home->go_adLoading->activeSelf());  // the loading overlay goes once the ad opens
    ad->EarnReward({"coins", 10});
    ad->EarnReward({"coins", 10});
    ad->CloseVideo();
    Step(kSettle);
    EXPECT_EQ(Coins(), before + 5000);
    EXPECT_FALSE(PendingPayment::Read());  // paid and off the record in the same frame
    EXPECT_EQ(LogCount("HandleRewardedAdRewarded event received for 10 coins"), 2);
    EXPECT_TRUE(Logger::CapturedContains("HandleRewardedAdClosed event received"));
    EXPECT_FALSE(GiftShown());
    EXPECT_FALSE(FailShown());
    EXPECT_EQ(ads->created, 2);
    EXPECT_EQ(ads->Latest()->loads, 1);
    gift->ClosePopupByAd();  // a straggling report
    Step(30);
    EXPECT_EQ(Coins(), before + 5000);
}

TEST_F(GiftAdsTest, AnAdClosedEarlyPaysNothingAndSaysSo) {
    StartAdManager();
    OpenAdGift();
    const int before = Coins();
    Tap(RewardPopups::kGiftAdsName);
    ads->Latest()->CloseVideo();
    Step(kSettle);
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(GiftShown());
    EXPECT_FALSE(AdButtonInteractable());
    EXPECT_TRUE(FailShown());
    EXPECT_NE(Notice().find("closed early"), std::string::npos) << Notice();
    EXPECT_EQ(ads->created, 2);  // a new ad is requested on close all the same
}

// Nothing loaded (no fill) or a failure to show: nothing is shown, the log says which, the player is
// told, and the ad button stays off for the rest of the visit.
void GiftAdsTest::ExpectNoAdShown(bool loadFails) {
    ads->loadSucceeds = !loadFails;
    ads->showSucceeds = loadFails;
    StartAdManager();
    OpenAdGift();
    const int created = ads->created;
    const int before = Coins();
    Tap(RewardPopups::kGiftAdsName);
    Step(5);
    EXPECT_EQ(ads->created, loadFails ? created + 1 : created + 0);  // a new load starts when none was ready
    EXPECT_TRUE(FailShown());
    EXPECT_NE(Notice().find("No video is available"), std::string::npos) << Notice();
    EXPECT_FALSE(home->go_adLoading->activeSelf());
    EXPECT_FALSE(AdButtonInteractable());
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(GiftShown());
}

TEST_F(GiftAdsTest, NoFillLogsNotLoadedAndTellsThePlayer) {
    ExpectNoAdShown(true);
    EXPECT_TRUE(
        Logger::CapturedContains("HandleRewardedAdFailedToLoad event received with message: No fill"));
    EXPECT_TRUE(Logger::CapturedContains("NOT Loaded Interstitial"));
}

TEST_F(GiftAdsTest, AFailureToShowIsLoggedAndToldToThePlayer) {
    ExpectNoAdShown(false);
    EXPECT_TRUE(
        Logger::CapturedContains("HandleRewardedAdFailedToShow event received with message: Show failed"));
    EXPECT_FALSE(Logger::CapturedContains("NOT Loaded Interstitial"));
}

// A reward that arrives after the hangar is gone, or in a later visit, reaches no one.
TEST_F(GiftAdsTest, ARewardAfterTheHangarIsGonePaysNoOne) {
    StartAdManager();
    OpenAdGift();
    const int before = Coins();
    Tap(RewardPopups::kGiftAdsName);
    FakeRewardedAd* ad = ads->Latest();
    Leave();
    EXPECT_EQ(FreeGift::Instance, nullptr);
    ad->EarnReward();
    Step(30);
    EXPECT_TRUE(Logger::CapturedContains("Rewarded ad: no free gift to pay"));
    EXPECT_EQ(Coins(), before);

    store().SetInt(SavedKeys::kRewardCount, 4);
    Visit();  // a new visit whose gift never asked for that ad
    ad->EarnReward();
    Step(30);
    EXPECT_EQ(Coins(), before);
}

// Woken by "Load" and kept across loads; the "Load" of a reset builds a second one, which goes.
TEST_F(GiftAdsTest, TheManagerSurvivesSceneLoadsAndASecondCopyDestroysItself) {
    SceneManager::Register("Other", [] {});
    AdmobAdManager* first = StartAdManager();
    SceneManager::LoadScene("Other");
    Step();
    ASSERT_EQ(AdmobAdManager::Instance, first);
    GameObject* second = GameObject::Create("AdmobAdManager2");
    second->AddComponent<AdmobAdManager>("app-id", "unit-id");
    Step(2);
    EXPECT_EQ(AdmobAdManager::Instance, first);
    EXPECT_EQ(World::Find("AdmobAdManager2"), nullptr);
    EXPECT_EQ(ads->created, 1);
    EXPECT_EQ(ads->initialisedWith.size(), 1u);
}

// An earned reward is on record from the moment it is earned until the frame that pays it, so neither a
// crash nor leaving the hangar in those 0.2 s loses it or pays it twice.
TEST_F(GiftAdsTest, AnEarnedRewardIsKeptOnRecordUntilItIsPaid) {
    StartAdManager();
    OpenAdGift();
    const int before = Coins();
    Tap(RewardPopups::kGiftAdsName);
    ads->Latest()->EarnReward();
    Step();
    const std::optional<PendingReward> record = PendingPayment::Read();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->source, PaymentSource::FreeGift);
    EXPECT_EQ(record->coins, 5000);
    EXPECT_EQ(Coins(), before);
    Leave();  // within the 0.2 s
    EXPECT_EQ(Coins(), before + 5000);
    EXPECT_FALSE(PendingPayment::Read());
    Step(30);
    EXPECT_EQ(Coins(), before + 5000);
}
