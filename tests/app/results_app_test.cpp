// An unattended battle plays its results screen to the end, and what it paid is there in the next run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/results/reward_table.h"
#include "game/saved/saved_keys.h"
#include "tests/support/app_runner.h"
#include "tests/support/scratch.h"

namespace {
/// A summary field, -1 when the run did not report it.
int Field(const std::string& output, const std::string& name) {
    return static_cast<int>(SummaryField(output, name).value_or(-1));
}

TEST(ResultsAppTest, BattleEndsAfterBothWheelsArePaidAndTheNextRunSeesTheRewards) {
    const auto dir = ScratchRoot() / ("ta-results-app-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    const AppRun battle = RunGame(
        "--headless --autoplay --seed 5 --scene Game --stage 1 "
        "--loadout 9,9,8,8,6,6,3,3@8 --exit-on-results --frames 43200 --data-dir " +
        dir.string());
    ASSERT_EQ(battle.exitCode, 0) << battle.output;
    EXPECT_NE(battle.output.find("Results settled: both wheels paid"), std::string::npos) << battle.output;
    const int rank = Field(battle.output, "rank");
    ASSERT_GE(rank, 1) << battle.output;
    EXPECT_LT(Field(battle.output, "frames"), 43200) << "quit before the frame bound";

    const AppRun next = RunGame("--headless --frames 5 --scene Load --data-dir " + dir.string());
    ASSERT_EQ(next.exitCode, 0) << next.output;
    const int base = RewardTable::Coins(1, rank);
    const int paid = Field(next.output, "coins") - SavedKeys::kCoinDefault;  // the loadout was free
    ASSERT_GT(paid, 0) << next.output;
    // Normal wheel ×1..3 plus ad wheel ×4..7 of the base reward.
    EXPECT_EQ(paid % base, 0) << next.output;
    EXPECT_GE(paid / base, 5) << next.output;
    EXPECT_LE(paid / base, 10) << next.output;
    EXPECT_EQ(Field(next.output, "trophies"), RewardTable::Trophies(1, rank)) << next.output;
    EXPECT_EQ(Field(next.output, "coins"), Field(battle.output, "coins"));
    std::filesystem::remove_all(dir);
}
}  // namespace
