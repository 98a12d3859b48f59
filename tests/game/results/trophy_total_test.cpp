// Trophy totals saturate like coin balances: a win on a total near the top stops at INT_MAX, saved and
// reported so, instead of wrapping negative.
#include <gtest/gtest.h>

#include <climits>

#include "tests/game/results/results_fixture.h"

TEST_F(ResultsTest, WinningOnANearlyFullTrophyTotalStopsAtTheTop) {
    store().SetInt(SavedKeys::kTrophy, 2147483640);
    MakeBattle(5, 0);  // first place on stage 5: 50 trophies
    Open();
    EXPECT_EQ(data->i_trophy, INT_MAX);
    Step();
    EXPECT_EQ(store().GetInt(SavedKeys::kTrophy, 0), INT_MAX);
}

TEST_F(ResultsTest, TrophyChangesSaturateInBothDirections) {
    MakeBattle(1, 9);
    const struct {
        int total;
        long long change;
        int expected;
    } cases[] = {{0, 50, 50}, {INT_MAX - 49, 50, INT_MAX}, {INT_MAX, 1, INT_MAX}, {INT_MIN + 1, -5, INT_MIN}};
    for (const auto& c : cases) {
        data->i_trophy = c.total;
        data->AddTrophy(c.change);
        EXPECT_EQ(data->i_trophy, c.expected) << c.total << " + " << c.change;
        EXPECT_EQ(store().GetInt(SavedKeys::kTrophy, 0), c.expected);
    }
}
