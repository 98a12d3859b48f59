// --stats from the real executable: a seeded autopiloted battle writes its statistics as JSON, and a
// file that cannot be written ends the run with a clear message and exit code 1.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/app_runner.h"
#include "tests/support/scratch.h"

namespace {
std::filesystem::path Scratch(const std::string& name) {
    const auto dir = ScratchRoot() / ("ta-stats-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::string BattleArgs(int stage, const std::filesystem::path& dir) {
    return "--headless --autoplay --seed 5 --scene Game --stage " + std::to_string(stage) +
           " --loadout 0,0,6,6,1,1,9,9@3 --exit-on-results --frames 43200 --data-dir " +
           (dir / "data").string();
}

TEST(BattleStatsAppTest, ASeededBattleWritesWhereEveryShotWentAndWhoDealtTheDamage) {
    const auto dir = Scratch("ok");
    const auto file = dir / "stats.json";
    const AppRun run = RunGame(BattleArgs(2, dir) + " --stats " + file.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Battle statistics written to"), std::string::npos) << run.output;
    std::ifstream in(file);
    const nlohmann::json stats = nlohmann::json::parse(in);

    EXPECT_EQ(stats["stage"], 2);
    EXPECT_EQ(stats["seed"], 5);
    EXPECT_EQ(stats["rank"], SummaryField(run.output, "rank").value_or(-1));
    EXPECT_EQ(stats["won"], stats["rank"] == 1);
    EXPECT_GT(stats["frames"].get<long>(), 0);

    const nlohmann::json& enemy = stats["enemyShots"];
    const long fired = enemy["fired"];
    ASSERT_GT(fired, 0);
    const long ended = enemy["hitPlayer"].get<long>() + enemy["hitOwnShooter"].get<long>() +
                       enemy["hitOtherEnemy"].get<long>() + enemy["expired"].get<long>();
    EXPECT_LE(ended, fired) << "a shot ends once";
    EXPECT_GT(enemy["hitPlayer"].get<long>(), 0);
    // Shots used to burst on their own shooter almost every time; over many battles it is under 2 %
    // (tools/balance), while in one short battle a few ships fire from inside a neighbour's hull.
    EXPECT_LT(enemy["hitOwnShooter"].get<long>() * 10, fired) << "a shot rarely bursts on its own shooter";

    const nlohmann::json& player = stats["playerShots"];
    EXPECT_GT(player["fired"].get<long>(), 0);
    EXPECT_LE(
        player["hitEnemy"].get<long>() + player["outOfReach"].get<long>() + player["expired"].get<long>(),
        player["fired"].get<long>());
    // Damage is keyed by the dealing turret type ("0".."9") or "assist"; the loadout mounts 0, 1, 6 and 9.
    for (const auto& [kind, amount] : stats["damageToEnemies"].items()) {
        EXPECT_TRUE(kind == "0" || kind == "1" || kind == "6" || kind == "9" || kind == "assist") << kind;
        EXPECT_GT(amount.get<double>(), 0);
    }
    EXPECT_FALSE(stats["damageToPlayer"].empty());
    EXPECT_TRUE(stats["stunsOnPlayer"].is_number_integer());
    std::filesystem::remove_all(dir);
}

TEST(BattleStatsAppTest, AFileThatCannotBeWrittenEndsTheRunWithExitCodeOne) {
    const auto dir = Scratch("bad");
    const AppRun run =
        RunGame(BattleArgs(1, dir) + " --stats " + (dir / "missing-folder" / "stats.json").string());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("Battle statistics NOT written"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Battle statistics written"), std::string::npos) << run.output;
    EXPECT_TRUE(SummaryField(run.output, "rank")) << "the battle itself still ran to its end";
    std::filesystem::remove_all(dir);
}

TEST(BattleStatsAppTest, ARunThatPlaysNoBattleSaysSoAndEndsWithExitCodeOne) {
    const auto dir = Scratch("none");
    const AppRun run = RunGame("--headless --frames 30 --data-dir " + (dir / "data").string() + " --stats " +
                               (dir / "stats.json").string());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("no battle was played"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "stats.json"));
}
}  // namespace
