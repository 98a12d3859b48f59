/*
 * Pins the pay of a finished battle at two levels: the static table of suffixes, trophies and
 * coins on its own, then the results screen that the fixture opens over a battle. The screen tests
 * put saved values in place, set up a stage with a number of living enemies and only then call
 * Open, because the opening itself banks trophies and raises the saved count. Labels, the
 * manager's total and the stored keys are then compared with each other's expected values.
 */
#include "game/results/reward_table.h"

#include <gtest/gtest.h>

#include "tests/game/results/results_fixture.h"

TEST(RankSuffix, OnlyTheFirstThreeRanksHaveTheirOwnSuffix) {
    // The whole rank decides, not its last digit as in ordinary English: 21, 22 and 23 take "th".
    // Zero and negative ranks fall to the same default.
    const std::pair<int, const char*> cases[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},
                                                 {11, "th"}, {12, "th"}, {13, "th"}, {21, "th"},
                                                 {22, "th"}, {23, "th"}, {0, "th"},  {-1, "th"}};
    for (const auto& [rank, suffix] : cases) EXPECT_EQ(RewardTable::RankSuffix(rank), suffix) << rank;
}

TEST(RewardTable, FourthAndLowerEarnCoinsButNoTrophies) {
    EXPECT_EQ(RewardTable::Trophies(4, 4), 0);
    EXPECT_EQ(RewardTable::Coins(4, 4), 6000);
    // The stage comes first and the rank second: rank 11 on stage 4 earns the same 6000 as rank 4.
    EXPECT_EQ(RewardTable::Coins(4, 11), 6000);
    EXPECT_EQ(RewardTable::Trophies(2, 2), 7);
    EXPECT_EQ(RewardTable::Coins(2, 2), 15000);
}

// The opening shows and banks what the stage and the live enemy count give.
TEST_F(ResultsTest, OpeningShowsAndBanksTheRewardOfStageAndRank) {
    struct Case {
        int stage, alive;
        const char* rank;
        const char* suffix;
        int trophies, coins;
    };
    // The rank is the number of living enemies plus one, so 2 alive gives rank 3 and 0 alive gives
    // rank 1. Stages 0 and 6 pay nothing, even for first place.
    const Case cases[] = {
        {3, 2, "3", "rd", 10, 20000}, {5, 0, "1", "st", 50, 70000}, {1, 5, "6", "th", 0, 1000},
        {2, 1, "2", "nd", 7, 15000},  {0, 0, "1", "st", 0, 0},      {6, 3, "4", "th", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", alive " << c.alive);
        TearDown();
        SetUp();
        // Starting from 100 tells adding from overwriting: rank 3 on stage 3 must leave 110, not
        // 10.
        store().SetInt(SavedKeys::kTrophy, 100);
        MakeBattle(c.stage, c.alive);
        Open();
        EXPECT_EQ(ui->text_rankingValue->text, c.rank);
        EXPECT_EQ(ui->text_rankingSecondText->text, c.suffix);
        EXPECT_EQ(ui->text_rewardValueTrophy->text, std::to_string(c.trophies));
        for (const Ref<Label>& label :
             {ui->text_rewardValueCoin, ui->text_btnRewardCoinValue, ui->text_btnRewardCoinValueAds})
            EXPECT_EQ(label->text, std::to_string(c.coins));
        EXPECT_EQ(data->i_trophy, 100 + c.trophies);
        EXPECT_EQ(store().GetInt(SavedKeys::kTrophy, 0), 100 + c.trophies);
        EXPECT_EQ(store().GetInt(SavedKeys::kCoin, SavedKeys::kCoinDefault), SavedKeys::kCoinDefault)
            << "coins are paid only through the roulette";
    }
}

TEST_F(ResultsTest, TrophiesAreSavedAndReportedBeforeTheOpeningAnimation) {
    long long reported = -1;
    int decimals = -1;
    ResultsGamesService::isLogIn = [] { return true; };
    ResultsGamesService::LeaderBoardReport = [&](long long score, int d) {
        reported = score;
        decimals = d;
    };
    store().SetInt(SavedKeys::kTrophy, 7);
    MakeBattle(5, 0);
    Open();
    // No frame has run: the dimmer has not started to fade in, yet the trophies are banked and reported.
    EXPECT_EQ(ui->img_fade->color.a, 0);
    EXPECT_EQ(store().GetInt(SavedKeys::kTrophy, 0), 57);
    // The leaderboard gets the new total, 7 + 50 = 57, and not the 50 just won.
    EXPECT_EQ(reported, 57);
    EXPECT_EQ(decimals, 0);
}

TEST_F(ResultsTest, NoSignInMeansNoLeaderboardReport) {
    bool reported = false;
    ResultsGamesService::isLogIn = [] { return false; };
    ResultsGamesService::LeaderBoardReport = [&](long long, int) { reported = true; };
    MakeBattle(5, 0);
    Open();
    EXPECT_FALSE(reported);
}

TEST_F(ResultsTest, RatePromptOpensFromTheEleventhResultsScreenUntilRated) {
    struct Case {
        int finishedBefore;
        bool rated;
        bool prompt;
    };
    // The opening also counts itself: 9 before becomes 10 and stays quiet, 10 becomes 11 and
    // prompts. A saved rating wins over the count.
    const Case cases[] = {
        {0, false, false}, {9, false, false}, {10, false, true}, {25, false, true}, {10, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "finished before " << c.finishedBefore << ", rated " << c.rated);
        TearDown();
        SetUp();
        store().SetInt(SavedKeys::kAdCount, c.finishedBefore);
        store().SetBool(SavedKeys::kRated, c.rated);
        MakeBattle(1, 3);
        Open();
        EXPECT_EQ(store().GetInt(SavedKeys::kAdCount, 0), c.finishedBefore + 1);
        EXPECT_EQ(ui->go_rateGroup->activeSelf(), c.prompt);
    }
}

TEST_F(ResultsTest, RatingFromThePromptStopsLaterPrompts) {
    store().SetInt(SavedKeys::kAdCount, 20);
    MakeBattle(1, 3);
    Open();
    ASSERT_TRUE(ui->go_rateGroup->activeSelf());
    ui->GetBtnRateBtn();
    EXPECT_TRUE(store().GetBool(SavedKeys::kRated, false));
    // The press saves the rating at once, but the panel needs some frames to close.
    Step(30);
    EXPECT_FALSE(ui->go_rateGroup->activeSelf());
}
