#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/number_format.h"
#include "engine/ui/image.h"
#include "tests/game/results/results_fixture.h"

namespace {
bool AdWheelShown(const EndingUIManager& ui) {
    return ui.rt_rulletAds->gameObject->activeSelf();
}
}  // namespace

// Normal wheel, collect, ad wheel, collect: both results are paid on top of each other and saved.
TEST_F(ResultsTest, BothWheelsPayTheirResultsOnce) {
    store().SetInt(SavedKeys::kCoin, 1000);
    MakeBattle(5, 0);
    Open();
    Step(90);
    ui->GetBtnRulletNormal();
    ASSERT_TRUE(StepUntil([&] { return CollectShown(); }));
    const int normal = ui->resultCoinValue;
    EXPECT_TRUE(normal == 70000 || normal == 140000 || normal == 210000) << normal;
    EXPECT_EQ(ui->text_resultCoin->text, FormatN0(normal));

    ui->GetBtnResultCoinGetBtn();
    ui->GetBtnResultCoinGetBtn();  // a second press of the same result pays nothing more
    ASSERT_TRUE(StepUntil([&] { return AdWheelShown(*ui); }));
    EXPECT_EQ(store().GetInt(SavedKeys::kCoin, 0), 1000 + normal);
    EXPECT_EQ(hud->text_coinValue->text, FormatN0(1000 + normal));
    EXPECT_FALSE(ui->rt_btnNormalRulletStart->gameObject->activeSelf());
    EXPECT_TRUE(ui->rt_btnAdsRulletStart->gameObject->activeSelf());
    Step(120);  // the first burst's coins have faded back into the pool

    ui->GetBtnRulletStartAd();
    ASSERT_TRUE(StepUntil([&] { return CollectShown() && ui->resultCoinValue >= 280000; }));
    const int ads = ui->resultCoinValue;
    EXPECT_EQ(ads % 70000, 0);
    EXPECT_GE(ads / 70000, 4);
    EXPECT_LE(ads / 70000, 7);

    ui->GetBtnResultCoinGetBtn();
    Step(10);
    // Images reused from the first burst must be visible again, not left faded out.
    ASSERT_FALSE(ui->rtCoinUIList.empty());
    for (const Ref<RectTransform>& coin : ui->rtCoinUIList)
        EXPECT_EQ(coin->gameObject->GetComponent<Image>()->color.a, 1);
    Step(300);
    EXPECT_EQ(store().GetInt(SavedKeys::kCoin, 0), 1000 + normal + ads);
    EXPECT_EQ(LogCount("resultCoinValue ==  "), 1) << "the ad wheel's result is not logged";
    EXPECT_TRUE(AdWheelShown(*ui));
}

// The balance is saved as the payment starts; the counter only follows 0.2 s later, and leaving then
// keeps the coins, paid once.
TEST_F(ResultsTest, PaymentIsSavedBeforeItsWaitAndSurvivesLeaving) {
    store().SetInt(SavedKeys::kCoin, 1000);
    MakeBattle(3, 2);
    Open();
    hud->text_coinValue->text = "before";
    ui->rt_rulletNormal->transform().SetLocalRotation(300);  // x3
    ui->Result();
    ASSERT_TRUE(StepUntil([&] { return CollectShown(); }));
    ui->GetBtnResultCoinGetBtn();
    ASSERT_TRUE(StepUntil([&] { return store().GetInt(SavedKeys::kCoin, 0) != 1000; }));
    EXPECT_EQ(store().GetInt(SavedKeys::kCoin, 0), 61000);
    EXPECT_EQ(hud->text_coinValue->text, "before");

    Destroy(ui->gameObject);
    Step(60);
    EXPECT_EQ(store().GetInt(SavedKeys::kCoin, 0), 61000);
    EXPECT_EQ(data->i_coin, 61000);
}

// A collected result is the player's even if the scene ends during the coin burst, before the payment
// step would have run.
TEST_F(ResultsTest, LeavingDuringTheBurstStillPaysTheCollectedResult) {
    store().SetInt(SavedKeys::kCoin, 1000);
    MakeBattle(1, 0);
    Open();
    ui->rt_rulletNormal->transform().SetLocalRotation(0);
    ui->Result();
    ASSERT_TRUE(StepUntil([&] { return CollectShown(); }));
    ui->GetBtnResultCoinGetBtn();
    Step(5);
    ASSERT_EQ(store().GetInt(SavedKeys::kCoin, 0), 1000);
    Destroy(ui->gameObject);
    Step(2);
    EXPECT_EQ(store().GetInt(SavedKeys::kCoin, 0), 6000);
}

TEST_F(ResultsTest, LeavingWithoutCollectingEarnsNoCoins) {
    store().SetInt(SavedKeys::kCoin, 1000);
    MakeBattle(5, 0);
    Open();
    ui->Result();
    Step(5);
    Destroy(ui->gameObject);
    Step(2);
    EXPECT_EQ(store().GetInt(SavedKeys::kCoin, 0), 1000);
}

// An unknown stage earns nothing, but the wheel still spins, lands and moves on to the ad wheel.
TEST_F(ResultsTest, AZeroBaseStillSpinsAndPaysZero) {
    store().SetInt(SavedKeys::kCoin, 1000);
    MakeBattle(0, 0);
    Open();
    Step(90);
    ui->GetBtnRulletNormal();
    ASSERT_TRUE(StepUntil([&] { return CollectShown(); }));
    EXPECT_EQ(ui->resultCoinValue, 0);
    EXPECT_EQ(ui->text_resultCoin->text, "0");
    EXPECT_TRUE(Logger::CapturedContains("resultCoinValue ==  0"));
    ui->GetBtnResultCoinGetBtn();
    ASSERT_TRUE(StepUntil([&] { return AdWheelShown(*ui); }));
    EXPECT_EQ(store().GetInt(SavedKeys::kCoin, 0), 1000);
}
