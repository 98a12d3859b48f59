// Fixed-loadout battle runs from the real executable: seeded single battles of one stage and loadout,
// each in a process and folder of its own, summed up from the battles' own statistics files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/saved/turret_type.h"
#include "tests/support/app_runner.h"
#include "tests/support/scratch.h"

namespace fs = std::filesystem;

namespace {
// A level-1 single gun on the last stage: its battles end within seconds of game time.
const std::string kStarter = "0,-1,-1,-1,-1,-1,-1,-1@1,hp=1,assist=1";

// Clears the folder before and after a test, the second even when an ASSERT returns early. It does
// not create the folder, so a test can tell from its existence whether the game wrote anything.
struct RunFolder {
    fs::path dir = ScratchRoot() / ("ta-battle-runs-" + std::to_string(getpid()));
    RunFolder() { fs::remove_all(dir); }
    ~RunFolder() { fs::remove_all(dir); }
    /// The one folder a run wrote under dir.
    fs::path Only() const {
        // The run chooses the subfolder's name, so it is found by listing: a default-made iterator
        // marks the end, and the distance counts the entries. Call this only after a run that
        // wrote something, as listing a missing folder throws. ASSERT is not possible in a
        // function that returns a value.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
        return fs::directory_iterator(dir)->path();
    }
};

// A missing or cut-off file makes parse throw, which fails the test, so callers need no check of
// their own.
nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}
}  // namespace

// Recomputes the figures of battles.json from the statistics file of each battle, so the report is
// checked against its own source and not against fixed numbers that would change with the game's
// balance.
TEST(BattleRunsAppTest, FiguresAreTheMeansOfTheBattlesOwnStatistics) {
    RunFolder folder;
    const AppRun run = RunGame("--headless --autoplay --battle-runs 2 --stage 5 --loadout " + kStarter +
                               " --seed 3 --jobs 2 --data-dir " + folder.dir.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const fs::path out = folder.Only();
    const nlohmann::json report = ReadJson(out / "battles.json");
    std::vector<nlohmann::json> stats;
    EXPECT_TRUE(fs::is_regular_file(out / "atlas/data/cache/atlas.bin")) << "one atlas for the whole run";
    // --seed 3 with two battles gives seeds 3 and 4. Reading them in this order makes stats[0]
    // seed 3, whichever of the two parallel jobs finished first.
    for (int seed : {3, 4}) {
        const fs::path seedFolder = out / ("seed-" + std::to_string(seed));
        EXPECT_FALSE(fs::exists(seedFolder / "data/cache")) << "each battle reads the shared atlas";
        std::ifstream log(seedFolder / "run.log");
        const std::string text{std::istreambuf_iterator<char>(log), {}};
        // Together with the absent cache folder, this shows that the battle really used the shared
        // atlas instead of quietly drawing its own.
        EXPECT_EQ(text.find("drawn afresh"), std::string::npos) << text;
        stats.push_back(ReadJson(seedFolder / "stats.json"));
        EXPECT_EQ(stats.back()["seed"], seed) << "seeds run from --seed";
        EXPECT_EQ(stats.back()["stage"], 5);
    }
    // The figures below take both ranks as numbers, so both battles must have ended with one.
    ASSERT_GT(stats[0]["rank"].get<int>(), 0) << "the battle reached its result";
    ASSERT_GT(stats[1]["rank"].get<int>(), 0);

    EXPECT_EQ(report["battles"], 2);
    EXPECT_EQ(report["failedBattles"], 0);
    EXPECT_EQ(report["unfinished"], 0);
    EXPECT_EQ(report["ranks"], nlohmann::json::array({stats[0]["rank"], stats[1]["rank"]}));
    // The median of two values is their mean: ranks 2 and 5 give 3.5. Dividing by 2.0 keeps the
    // half that integer division would drop.
    EXPECT_DOUBLE_EQ(report["medianRank"].get<double>(),
                     (stats[0]["rank"].get<int>() + stats[1]["rank"].get<int>()) / 2.0);
    // Rank 1 counts as a win, and the two comparisons add up as 0 or 1 each.
    EXPECT_EQ(report["wins"], (stats[0]["rank"] == 1) + (stats[1]["rank"] == 1));
    EXPECT_EQ(SummaryField(run.output, "wins"), report["wins"].get<long>()) << run.output;
    EXPECT_NE(run.output.find("summary: mode=battle-runs stage=5 battles=2 "), std::string::npos)
        << run.output;
    // A kind absent from a battle's table counts as 0 but the battle still counts in the divisor:
    // 8 in one battle and no entry in the other give 4.
    auto mean = [&](const char* table, const std::string& kind) {
        return (stats[0][table].value(kind, 0.0) + stats[1][table].value(kind, 0.0)) / 2;
    };
    const nlohmann::json& perBattle = report["perBattle"];
    double toPlayer = 0;
    // Runs one step past the last turret type on purpose: that extra step checks the "assist"
    // entry. The report must list every kind, zeros included, since [] on a const json does not
    // add a missing key.
    for (int k = 0; k <= TurretType::kCount; ++k) {
        const std::string kind = k < TurretType::kCount ? std::to_string(k) : "assist";
        EXPECT_DOUBLE_EQ(perBattle["damageToPlayer"][kind].get<double>(), mean("damageToPlayer", kind))
            << kind;
        EXPECT_DOUBLE_EQ(perBattle["damageToEnemies"][kind].get<double>(), mean("damageToEnemies", kind))
            << kind;
        EXPECT_DOUBLE_EQ(perBattle["enemyShotsByKind"][kind].get<double>(), mean("enemyShotsByKind", kind))
            << kind;
        toPlayer += perBattle["damageToPlayer"][kind].get<double>();
    }
    // Guards against a loop that passed by comparing zeros with zeros.
    EXPECT_GT(toPlayer, 0) << "the enemies of the last stage hit a level-1 ship";
    const double fired =
        stats[0]["enemyShots"]["fired"].get<double>() + stats[1]["enemyShots"]["fired"].get<double>();
    const double hit =
        stats[0]["enemyShots"]["hitPlayer"].get<double>() + stats[1]["enemyShots"]["hitPlayer"].get<double>();
    EXPECT_DOUBLE_EQ(perBattle["enemyShotsFired"].get<double>(), fired / 2);
    // The percentage is taken over the pooled shots, not averaged over the battles: 1 hit of 10
    // and 9 hits of 30 give 100 * 10 / 40 = 25, where the mean of 10% and 30% would be 20.
    EXPECT_DOUBLE_EQ(report["enemyShots"]["hitPlayerPercent"].get<double>(), 100 * hit / fired);
    // Game time is counted at 60 frames to the second, so the mean frame count is divided by 60.
    EXPECT_DOUBLE_EQ(perBattle["seconds"].get<double>(),
                     (stats[0]["frames"].get<double>() + stats[1]["frames"].get<double>()) / 2 / 60);

    // The terminal shows the same row, and the CSV one line per seed.
    char rankRow[160];
    // Found in the output as one piece, so the spacing counts: the loadout is padded on the right
    // to 40 columns, the ranks take two columns each in seed order, and the median has one
    // decimal.
    std::snprintf(rankRow, sizeof rankRow, "stage 5  %-40s %2d %2d   median %4.1f", kStarter.c_str(),
                  stats[0]["rank"].get<int>(), stats[1]["rank"].get<int>(),
                  report["medianRank"].get<double>());
    EXPECT_NE(run.output.find(rankRow), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("(2 battles, "), std::string::npos) << run.output;
    std::ifstream csv(out / "battles.csv");
    std::string header, line;
    std::getline(csv, header);
    // rfind with position 0 can match only at the start, so this tests the beginning of the line
    // without searching the rest.
    EXPECT_EQ(header.rfind("seed,rank,won,seconds,", 0), 0u);
    std::getline(csv, line);
    EXPECT_EQ(line.rfind("3," + std::to_string(stats[0]["rank"].get<int>()) + ",", 0), 0u) << line;
}

TEST(BattleRunsAppTest, ABattleCutOffByTheFrameLimitIsUnfinishedAndKeepsItsLength) {
    RunFolder folder;
    // No --seed is given, and the battle is looked up below under seed-1, so the seeds start at 1
    // by default.
    const AppRun run = RunGame("--headless --autoplay --battle-runs 1 --stage 1 --loadout " + kStarter +
                               " --frames 600 --data-dir " + folder.dir.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const fs::path out = folder.Only();
    const nlohmann::json report = ReadJson(out / "battles.json");
    // An unfinished battle keeps its place in the list as null, so positions still line up with
    // seeds and it cannot pass for a rank.
    EXPECT_EQ(report["ranks"], nlohmann::json::parse("[null]"));
    EXPECT_EQ(report["unfinished"], 1);
    EXPECT_TRUE(report["medianRank"].is_null());
    // The statistics of a battle still running at the last frame carry the frames the run completed.
    EXPECT_EQ(ReadJson(out / "seed-1" / "stats.json")["frames"], 600);
    // 600 frames at 60 to the second are 10 seconds: the length counts although the rank does not.
    EXPECT_DOUBLE_EQ(report["perBattle"]["seconds"].get<double>(), 10);
    EXPECT_NE(run.output.find("  -   median    -  wins  0/1  unfinished 1"), std::string::npos) << run.output;
}

TEST(BattleRunsAppTest, AStageOutOfRangeIsRefusedBeforeAnyBattle) {
    RunFolder folder;
    const AppRun run = RunGame("--headless --autoplay --battle-runs 3 --stage 6 --loadout " + kStarter +
                               " --data-dir " + folder.dir.string());
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("--battle-runs: --stage 6: expected a stage from 1 to 5"), std::string::npos)
        << run.output;
    // Means something only because RunFolder removes the folder without making a new one.
    EXPECT_FALSE(fs::exists(folder.dir)) << "nothing is written for a refused run";
    EXPECT_NE(run.output.find("summary: refused exit=2"), std::string::npos) << run.output;
}
