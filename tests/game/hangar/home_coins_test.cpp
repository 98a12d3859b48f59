// The hangar's counters: the coin grant with its coin fly and count-up, and the spend display.
#include <climits>

#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "hangar_fixture.h"

namespace {
int ActiveCoins(HomeUI& home) {
    return static_cast<int>(home.pool_coinUI.ActiveCount());
}

TEST_F(HangarTest, CountersOpenOnTheSavedBalanceAndTrophies) {
    store().SetInt(SavedKeys::kCoin, 1234567);
    store().SetInt(SavedKeys::kTrophy, 4321);
    OpenHangar();
    EXPECT_EQ(CoinText(), "1,234,567");
    EXPECT_EQ(home->text_trophyValue->text, "4,321");
    EXPECT_EQ(home->i_prevCoinValue, 1234567);
}

TEST_F(HangarTest, GrantSavesAtOnceThenFliesFortyCoinsAndCountsUpAfterTheLast) {
    store().SetInt(SavedKeys::kCoin, 5000);
    OpenHangar();
    const int before = Played("coincollect");

    home->GetCoinByINAPP(3000);
    EXPECT_EQ(data().i_coin, 8000);
    EXPECT_EQ(store().GetInt(SavedKeys::kCoin, 0), 8000) << "saved before any animation";
    EXPECT_EQ(Played("coincollect"), before + 1);

    // One coin per frame (each wait is at least a frame): the counter holds still while they spawn.
    int most = 0;
    for (int frame = 0; frame < 39; ++frame) {
        Step();
        EXPECT_EQ(CoinText(), "5,000") << "frame " << frame;
        most = std::max(most, ActiveCoins(*home));
    }
    Step();
    EXPECT_EQ(Played("coincollect"), before + 2) << "the count-up starts after the fortieth coin";
    EXPECT_EQ(std::max(most, ActiveCoins(*home)), HomeUI::kFlyCoins);
    EXPECT_NE(CoinText(), "5,000");
    ASSERT_TRUE(StepUntil([&] { return CoinText() == "8,000"; }, 30));
    // The coins reach the counter, fade and go back to the pool.
    ASSERT_TRUE(StepUntil([&] { return ActiveCoins(*home) == 0; }, 120));
    EXPECT_TRUE(home->rtCoinUIList.empty());
}

TEST_F(HangarTest, EveryFlyIsSeenAndOverlappingFliesStrandNoCoin) {
    OpenHangar();
    home->GetCoinByINAPP(100);
    ASSERT_TRUE(StepUntil([&] { return ActiveCoins(*home) == 0 && home->rtCoinUIList.empty(); }, 300));

    // The second fly of the visit reuses coins the first faded out: they must be visible again.
    home->GetCoinByINAPP(100);
    Step(5);
    int visible = 0;
    for (const Ref<GameObject>& coin : home->pool_coinUI.Items())
        if (coin->activeSelf()) visible += coin->GetComponent<Image>()->color.a == 1.0f;
    EXPECT_GE(visible, 5);

    // A third fly starts while the second still spawns; both fly home and every coin comes back.
    Step(10);
    home->GetCoinByINAPP(100);
    ASSERT_TRUE(StepUntil([&] { return ActiveCoins(*home) == 0; }, 300))
        << ActiveCoins(*home) << " coins stranded";
    EXPECT_TRUE(home->rtCoinUIList.empty());
    EXPECT_EQ(CoinText(), "5,300");
}

TEST_F(HangarTest, CountsEndExactlyOnTheBalanceAsItIsThen) {
    // Above 2^24 a float count-up would end a few coins off.
    store().SetInt(SavedKeys::kCoin, (1 << 25) + 1);
    OpenHangar();
    home->GetCoinByINAPP(2);
    ASSERT_TRUE(StepUntil([&] { return home->rtCoinUIList.empty() && Played("coincollect") >= 2; }));
    Step(20);
    EXPECT_EQ(CoinText(), "33,554,435");

    // A spend during a grant's count-up: both counts end on the balance after the spend.
    home->GetCoinByINAPP(1000);
    Step(40);  // the count-up has just started
    data().AddCoin(-700);
    home->CoinUse();
    Step(30);
    EXPECT_EQ(CoinText(), "33,554,735");
}

TEST_F(HangarTest, GrantsSaturateAtTheLargestBalance) {
    store().SetInt(SavedKeys::kCoin, INT_MAX - 10);
    OpenHangar();
    home->GetCoinByINAPP(1000);
    EXPECT_EQ(data().i_coin, INT_MAX);
    Step(80);
    EXPECT_EQ(CoinText(), "2,147,483,647");
}

TEST_F(HangarTest, SpendsInConsecutiveFramesShowTheFinalBalanceAndPulseTheCounter) {
    OpenHangar();
    data().AddCoin(-1000);
    home->CoinUse();
    EXPECT_EQ(CoinText(), "4,000") << "the new balance shows at once";
    EXPECT_FLOAT_EQ(home->text_coinValue->transform().localScale.x, 1.1f);
    Step();
    data().AddCoin(-500);
    home->CoinUse();
    EXPECT_EQ(CoinText(), "3,500");
    StepSeconds(1);
    EXPECT_EQ(CoinText(), "3,500");
    EXPECT_FLOAT_EQ(home->text_coinValue->transform().localScale.x, 1.0f);
}

TEST_F(HangarTest, CoinFlyLeavesTheSeededRandomStreamAlone) {
    OpenHangar();
    Random::Seed(77);
    const uint64_t state = Random::State();
    home->GetCoinByINAPP(500);
    ASSERT_TRUE(StepUntil([&] { return ActiveCoins(*home) == 0 && home->rtCoinUIList.empty(); }, 300));
    EXPECT_EQ(Random::State(), state);
}
}  // namespace
