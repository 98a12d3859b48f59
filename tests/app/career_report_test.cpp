// What the career simulator reads from its careers' logs and how it numbers its plot's axes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/career_log.h"
#include "app/career_plot.h"
#include "tests/support/scratch.h"

namespace fs = std::filesystem;

namespace {
// Builds one log line with no timestamp, so a caller can put one in front. Only battle, stage and
// rank matter to the win counts; trophies just grow by 3 a battle.
std::string CareerLine(int battle, int stage, int rank) {
    return "Career: battle=" + std::to_string(battle) + " stage=" + std::to_string(stage) +
           " rank=" + std::to_string(rank) + " coins=5000 trophies=" + std::to_string(battle * 3) +
           " hp=100 damage=12.5\n";
}
}  // namespace

TEST(CareerLogTest, WinsNearTheEndCountOnlyTheLastBattlesOfEachCareer) {
    const fs::path file = ScratchRoot() / ("ta-career-log-" + std::to_string(getpid()) + ".log");
    {
        // The inner block closes the stream, which flushes it, before ReadCareer opens the same
        // path.
        std::ofstream log(file);
        log << "[12:00:00] some other line\n" << CareerLine(0, 1, 0);
        // Stage 1 for battles 1..5 (won 2 and 5), stage 2 for 6..12 (won 12).
        for (int b = 1; b <= 12; ++b)
            log << "[12:00:01] " << CareerLine(b, b <= 5 ? 1 : 2, b == 2 || b == 5 || b == 12 ? 1 : 4);
        // Twenty digits overflow even a 64-bit integer, so this line must be dropped without
        // ending the read: the coin lines after it still count.
        log << "Career: battle=99999999999999999999 stage=1 rank=1 coins=0 trophies=0 hp=1 damage=1\n";
        // Changes are summed per reason with their sign: results is 700 + 50 = 750, buy stays
        // -300.
        log << "Autopilot coins: results +700\nAutopilot coins: buy -300\nAutopilot coins: results +50\n";
    }
    const Career career = ReadCareer(file.string());
    fs::remove(file);
    ASSERT_EQ(career.rows.size(), 13u) << "the first hangar and 12 battles; the line out of range is skipped";
    EXPECT_EQ(career.coinChanges.at("results"), 750);
    EXPECT_EQ(career.coinChanges.at("buy"), -300);

    // The same career twice doubles every count: stage 1 has 5 battles and 2 wins each, giving 10
    // and 4.
    const std::vector<Career> two = {career, career};
    const StageWins all = WinsByStage(two, 1);
    EXPECT_EQ(all.played[1], 10) << "battle 0 is the first hangar, not a battle";
    EXPECT_EQ(all.won[1], 4);
    EXPECT_EQ(all.played[2], 14);
    EXPECT_EQ(all.won[2], 2);
    // Stage 1 keeps battles 3, 4 and 5, so 3 x 2 = 6 played; the win in battle 2 drops out and
    // battle 5's remains, once per career.
    const StageWins last = WinsByStage(two, 3);  // battles 3..12 of a 12-battle career
    EXPECT_EQ(last.played[1], 6);
    EXPECT_EQ(last.won[1], 2);
    EXPECT_EQ(last.played[2], 14);
    EXPECT_EQ(last.won[2], 2);
}

TEST(CareerPlotTest, AxesGetRoundTicksAndReadableNumbers) {
    struct TickCase {
        double highest;
        int ticks;
        std::vector<double> expected;
    };
    // The second number is a ceiling on the tick count, and the last tick reaches or passes the
    // highest value: 2158 in steps of 500 ends at 2500, using all 6.
    const std::vector<TickCase> ticks = {
        {2158, 6, {0, 500, 1000, 1500, 2000, 2500}},
        {60, 10, {0, 10, 20, 30, 40, 50, 60}},
        {3, 10, {0, 1, 2, 3}},  // never a step below one trophy or battle
        {0, 6, {0, 1}},         // nothing yet still gives an axis
        {722600, 6, {0, 200000, 400000, 600000, 800000}},
    };
    for (const TickCase& c : ticks) EXPECT_EQ(AxisTicks(c.highest, c.ticks, 1), c.expected) << c.highest;

    // Thousands separators serve up to 9,999; the k and M forms show a decimal only when needed,
    // as in 12k against 12.5k.
    const std::vector<std::pair<double, std::string>> labels = {
        {0, "0"},         {750, "750"},     {5000, "5,000"},   {9999, "9,999"}, {12000, "12k"},
        {12500, "12.5k"}, {800000, "800k"}, {1500000, "1.5M"}, {2000000, "2M"}, {-5000, "-5,000"},
    };
    for (const auto& [value, text] : labels) EXPECT_EQ(TickLabel(value), text) << value;
}
