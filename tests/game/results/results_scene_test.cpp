// The results screen of the shipped battle scene, played with a finger: what it shows and pays, and
// leaving it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/number_format.h"
#include "game/results/reward_table.h"
#include "game/results/rullet_landing.h"
#include "tests/game/results/results_scene_fixture.h"

namespace {
// The player dies third on stage 3; the two rivals left then die under the open screen, as the
// player's turrets keep firing. Rank, trophies, the base on both start buttons and both wheels'
// payments stay those of third place.
TEST_F(ResultsSceneTest, ResultsRankAndRewardFixedAtOpening) {
    StartBattle(3);
    const int coinsBefore = Coins();
    FinishWithAlive(2);
    const int trophies = store().GetInt(SavedKeys::kTrophy, 0);
    EXPECT_EQ(trophies, 10);
    StepSeconds(0.5f);
    Destroy(0);
    StepSeconds(0.5f);
    Destroy(1);
    StepSeconds(1.5f);  // the start button has popped in

    EXPECT_EQ(ui->text_rankingValue->text, "3");
    EXPECT_EQ(ui->text_rankingSecondText->text, "rd");
    EXPECT_EQ(ui->text_rewardValueTrophy->text, "10");
    for (const Ref<Label>* label :
         {&ui->text_rewardValueCoin, &ui->text_btnRewardCoinValue, &ui->text_btnRewardCoinValueAds})
        EXPECT_EQ((*label)->text, "20000");
    EXPECT_EQ(store().GetInt(SavedKeys::kTrophy, 0), trophies);

    int paid = 0;
    for (const bool normal : {true, false}) {
        SCOPED_TRACE(normal ? "normal wheel" : "ad wheel");
        Tap(normal ? ui->rt_btnNormalRulletStart : ui->rt_btnAdsRulletStart);
        ASSERT_TRUE(StepUntil([&] { return !CollectShown(); }));  // the last result's button goes
        ASSERT_TRUE(StepUntil([&] { return CollectShown(); }));
        const RectTransform& wheel = normal ? *ui->rt_rulletNormal : *ui->rt_rulletAds;
        const int segment = RulletLanding::Segment(wheel.transform().localRotation());
        const int multiplier =
            normal ? RulletLanding::NormalMultiplier(segment) : RulletLanding::AdsMultiplier(segment);
        EXPECT_EQ(ui->resultCoinValue, 20000 * multiplier);
        EXPECT_EQ(ui->text_resultCoin->text, FormatN0(20000LL * multiplier));
        Tap(ui->rt_resultCoinGet);
        paid += 20000 * multiplier;
        ASSERT_TRUE(StepUntil([&] { return Coins() == coinsBefore + paid; }));
        StepSeconds(2);  // the close, and the ad wheel's button popping in
    }
    StepSeconds(2);
    EXPECT_EQ(Coins(), coinsBefore + paid);
}

// A landed result not yet collected: HOME and the back button ask before leaving, and staying keeps the
// result; once it is collected, or while a wheel is unspun, HOME leaves at once.
TEST_F(ResultsSceneTest, LeavingWithAResultAsksFirst) {
    SceneManager::Register("Upgrade", [] {});
    StartBattle(1);
    const int coinsBefore = Coins();
    FinishWithAlive(5);  // 6th: 1,000 base coins
    StepSeconds(1.5f);
    Tap(ui->rt_btnNormalRulletStart);
    ASSERT_TRUE(StepUntil([&] { return ui->isResultWaiting(); }));
    ASSERT_TRUE(StepUntil([&] { return ui->rt_btnHome->anchoredPosition.y > 300; }));
    StepSeconds(0.5f);
    const std::string question =
        "Leave without collecting\n" + FormatN0(static_cast<long long>(ui->resultCoinValue)) + " coins?";

    // HOME, then STAY; back, then back again: the question comes and goes, the battle scene stays.
    const std::function<void()> asks[] = {[&] { Tap(ui->rt_btnHome); },
                                          [] {
                                              Input::PushBack();
                                              Step();
                                          }};
    const std::function<void()> stays[] = {[&] { Tap(World::Find("BtnLeaveStay")); },
                                           [] {
                                               Input::PushBack();
                                               Step();
                                           }};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "home, stay" : "back, back");
        asks[i]();
        StepSeconds(0.4f);
        ASSERT_TRUE(ui->go_leaveGroup->activeInHierarchy());
        EXPECT_EQ(ui->text_leaveQuestion->text, question);
        stays[i]();
        StepSeconds(0.4f);
        EXPECT_FALSE(ui->go_leaveGroup->activeInHierarchy());
        EXPECT_EQ(SceneManager::ActiveSceneName(), GameScene::kName);
    }

    // Collected: nothing waits, and HOME leaves for the hangar with the coins paid.
    ASSERT_TRUE(StepUntil([&] { return CollectShown(); }));
    const int result = ui->resultCoinValue;
    Tap(ui->rt_resultCoinGet);
    EXPECT_FALSE(ui->isResultWaiting());
    ASSERT_TRUE(StepUntil([&] { return ui->rt_btnAdsRulletStart->gameObject->activeInHierarchy(); }));
    StepSeconds(1);  // the ad wheel stands unspun
    Tap(ui->rt_btnHome);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Upgrade");
    EXPECT_EQ(Coins(), coinsBefore + result);
}

// Leaving knowingly forfeits the landed result.
TEST_F(ResultsSceneTest, LeavingAnsweredLeaveEarnsNothing) {
    SceneManager::Register("Upgrade", [] {});
    StartBattle(1);
    const int coinsBefore = Coins();
    FinishWithAlive(0);
    StepSeconds(1.5f);
    Tap(ui->rt_btnNormalRulletStart);
    ASSERT_TRUE(StepUntil([&] { return CollectShown(); }));
    Tap(ui->rt_btnHome);
    StepSeconds(0.4f);
    Tap(World::Find("BtnLeaveConfirm"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Upgrade");
    Step(30);
    EXPECT_EQ(Coins(), coinsBefore);
}
}  // namespace
