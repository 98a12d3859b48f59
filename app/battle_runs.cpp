/*
 * Plays a series of single battles in child processes and reports on them together. RunBattleRuns
 * checks the configuration, makes a run folder and hands RunChildren two callbacks: one builds a
 * battle's command line, the other reads back the statistics file which that battle was told to
 * write. The battle's index ties everything together, since it gives the seed, the folder and the
 * slot in the list of statistics. Once the children are done, the list goes to Summarise for the
 * JSON report and the printed tables, and to WriteCsv for one row per seed.
 */
#include "app/battle_runs.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/battle_summary.h"
#include "app/child_runs.h"
#include "game/config/startup.h"
#include "game/game_setup.h"

namespace fs = std::filesystem;

namespace {
/// Twelve minutes of game time: far past any battle that reaches its result.
constexpr long long kDefaultFrames = 43200;

// A child may end without leaving a usable file, so a missing, malformed or non-object document
// all give an empty result instead of an error.
std::optional<nlohmann::json> ReadStats(const fs::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    // The last argument turns exceptions off: bad JSON comes back as a discarded value, which the
    // next line tests.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    return doc;
}

// The format must take exactly one double. Text longer than 31 characters is cut to fit the
// buffer.
std::string Cell(double v, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

/// One battle's cells after its seed, from its statistics file.
void WriteCells(std::ostream& csv, const nlohmann::json& s, const std::vector<std::string>& kinds) {
    // Rank 0 means no result: the rank cell stays empty and won is 0. An absent field falls back
    // to its default, but one of the wrong type throws, which WriteCsv catches.
    const int rank = s.value("rank", 0);
    csv << "," << (rank > 0 ? std::to_string(rank) : "") << "," << (rank == 1 ? 1 : 0) << ","
        << Cell(s.value("frames", 0) / 60.0, "%.2f");
    const nlohmann::json shots = s.value("enemyShots", nlohmann::json::object());
    csv << "," << shots.value("fired", 0LL) << "," << shots.value("hitPlayer", 0LL) << ","
        << shots.value("hitOwnShooter", 0LL) << "," << s.value("stunsOnPlayer", 0LL) << ","
        << s.value("damageBetweenEnemies", 0.0);
    // Same tables and same order of kinds as in WriteCsv's header; changing one without the other
    // would shift the columns.
    for (const char* table : {"enemyShotsByKind", "damageToPlayer", "damageToEnemies"}) {
        const nlohmann::json t = s.value(table, nlohmann::json::object());
        for (const std::string& k : kinds) csv << "," << t.value(k, 0.0);
    }
}

// Writes a row for every battle in seed order, including those without statistics, so row i always
// belongs to firstSeed + i.
void WriteCsv(const fs::path& file, unsigned long long firstSeed,
              const std::vector<std::optional<nlohmann::json>>& stats) {
    const std::vector<std::string> kinds = WeaponKindKeys();
    std::ofstream csv(file);
    csv << "seed,rank,won,seconds,enemy_shots_fired,enemy_shots_hit_player,enemy_shots_hit_own_shooter,"
           "stuns_on_player,damage_between_enemies";
    // Gives names such as enemy_shots_0 and to_player_assist, three columns for each kind. With
    // the eight fixed columns after the seed, that is the number of commas an empty row needs.
    for (const char* table : {"enemy_shots", "to_player", "to_enemies"})
        for (const std::string& k : kinds) csv << "," << table << "_" << k;
    csv << "\n";
    for (std::size_t i = 0; i < stats.size(); ++i) {
        csv << firstSeed + i;
        // The cells are collected here first, so an exception halfway through cannot leave part of
        // a row in the file.
        std::ostringstream cells;
        try {
            if (stats[i]) WriteCells(cells, *stats[i], kinds);
        } catch (const nlohmann::json::exception&) {
            cells.str("");  // a field of the wrong type: the row stays empty like a missing file's
        }
        // No statistics: every cell but the seed stays empty.
        csv << (cells.str().empty() ? std::string(8 + 3 * kinds.size(), ',') : cells.str()) << "\n";
    }
}

void Print(const BattleSummary& s, int stage, const std::string& loadout) {
    std::printf("rank per seed (1 = won, - = no result within the frame limit)\n");
    std::printf("stage %d  %-40s", stage, loadout.c_str());
    // The temporary string lives until printf returns, so its c_str() is valid for the call.
    for (const std::optional<int>& r : s.rank) std::printf(" %2s", r ? std::to_string(*r).c_str() : "-");
    std::printf("   median %4s  wins %2d/%d  unfinished %d\n",
                s.medianRank ? Cell(*s.medianRank, "%.1f").c_str() : "-", s.wins, s.battles, s.unfinished);
    std::printf("\nper battle, averaged over the seeds: damage by weapon kind (turret type 0..9, assist)\n");
    // Without a single document Summarise has computed no averages, so there is no table to show.
    if (s.withStats == 0) {
        std::printf("stage %d  %s  (no battle wrote its statistics)\n", stage, loadout.c_str());
        return;
    }
    std::printf("stage %d  %s  (%d battles, %.0f s each on average)\n", stage, loadout.c_str(), s.withStats,
                s.meanSeconds);
    // The kinds' columns are six wide, one space apart, as in every table of tools/balance/README.md.
    std::printf("  %-15s", "kind");
    const std::vector<std::string> kinds = WeaponKindKeys();
    for (std::size_t k = 0; k < kinds.size(); ++k) std::printf("%s%6s", k ? " " : "", kinds[k].c_str());
    // Each row starts with the line break that ends the row before it; the text after the last row
    // supplies its own.
    auto row = [](const char* name, const std::vector<double>& v) {
        std::printf("\n  %-15s", name);
        for (std::size_t k = 0; k < v.size(); ++k) std::printf("%s%6.0f", k ? " " : "", v[k]);
    };
    row("enemy shots", s.enemyShotsByKind);
    row("to player", s.damageToPlayer);
    row("to enemies", s.damageToEnemies);
    std::printf(
        "\n  enemy shots: %.0f fired, %.1f %% hit the player, %.2f %% hit their own shooter; %.1f stuns on "
        "the "
        "player; %.0f damage between enemies\n",
        s.enemyShotsFired, s.hitPlayerPercent, s.hitOwnShooterPercent, s.stunsOnPlayer,
        s.damageBetweenEnemies);
}
}  // namespace

// Expects options that Parse accepted, with a stage, a loadout and a data folder. Once the battles
// have run, the result is 1 if any child exited with a code other than 0; a lost or unfinished
// battle does not by itself count as a failure.
int RunBattleRuns(const AppOptions& options) {
    // What every child would refuse (a stage out of range, a bad settings or tuning file) is refused
    // once, here, before any battle starts.
    std::string error;
    if (!LoadStartupConfig(options, error)) {
        std::fprintf(stderr, "turret-arena: --battle-runs: %s\n", error.c_str());
        return RefuseRun(kStartupErrorExitCode);
    }
    const int battles = static_cast<int>(options.battleRuns);
    // No more jobs than battles: 8 jobs for 3 battles become 3.
    const int jobs = static_cast<int>(std::min<long long>(options.jobs, battles));
    const int stage = *options.stage;
    // Without --seed the series starts at 1, not at a clock value, so repeating the command plays
    // the same seeds.
    const unsigned long long firstSeed = options.seed.value_or(1);
    const long long frames = options.frames >= 0 ? options.frames : kDefaultFrames;
    const fs::path run = NewRunFolder(options.dataDir, "battles", error);
    if (run.empty()) {
        std::fprintf(stderr, "turret-arena: --battle-runs: %s\n", error.c_str());
        return RefuseRun(1);
    }
    // With a first seed of 5, battle 2 lives in "seed-7". The command line, the statistics reader
    // and the failure message all use this one rule.
    auto folderOf = [&](int i) { return run / ("seed-" + std::to_string(firstSeed + i)); };
    // Every battle reads one atlas instead of drawing and storing its own.
    AppOptions shared = options;
    shared.sharedAtlasDir = PrepareSharedAtlas(options, run);

    const auto began = std::chrono::steady_clock::now();
    // One slot per battle is made up front, so the results stay in seed order whichever child ends
    // first. failed grows in the order of ending and is sorted before it is printed.
    std::vector<std::optional<nlohmann::json>> stats(static_cast<std::size_t>(battles));
    std::vector<int> failed;
    RunChildren(
        battles, jobs,
        [&](int i) {
            const fs::path folder = folderOf(i);
            // The child gets no --battle-runs, so it plays one battle itself. The loadout travels
            // as its original text, and the frame limit ends a battle that does not reach its
            // results.
            std::vector<std::string> args{"--headless",
                                          "--autoplay",
                                          "--seed",
                                          std::to_string(firstSeed + i),
                                          "--scene",
                                          "Game",
                                          "--stage",
                                          std::to_string(stage),
                                          "--loadout",
                                          options.loadoutSpec,
                                          "--exit-on-results",
                                          "--frames",
                                          std::to_string(frames),
                                          "--data-dir",
                                          (folder / "data").string(),
                                          "--stats",
                                          (folder / "stats.json").string()};
            // Takes the copy and not options, because only the copy names the shared atlas folder.
            AddSharedFlags(args, shared);
            if (options.skill) args.insert(args.end(), {"--skill", PilotKinds::Name(*options.skill)});
            return ChildRun{args, folder / "run.log"};
        },
        [&](int i, int exitCode) {
            // Read whatever the exit code was, so a battle can be listed as failed and still count
            // in the averages.
            stats[static_cast<std::size_t>(i)] = ReadStats(folderOf(i) / "stats.json");
            if (exitCode != 0) failed.push_back(i);
        });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    const BattleSummary summary = Summarise(stats);
    // The summary's JSON is extended with what it cannot know: the settings of this run, its
    // duration and its failures.
    nlohmann::json report = ToJson(summary);
    report["stage"] = stage;
    report["loadout"] = options.loadoutSpec;
    report["firstSeed"] = firstSeed;
    report["frames"] = frames;
    report["jobs"] = jobs;
    report["seconds"] = seconds;
    report["failedBattles"] = failed.size();
    // The temporary stream closes at the end of this statement, which completes the file before
    // the CSV is written.
    std::ofstream(run / "battles.json") << report.dump(2) << "\n";
    WriteCsv(run / "battles.csv", firstSeed, stats);

    Print(summary, stage, options.loadoutSpec);
    std::sort(failed.begin(), failed.end());
    for (int i : failed)
        std::fprintf(stderr, "turret-arena: --battle-runs: seed %llu did not end cleanly; see %s\n",
                     firstSeed + i, (folderOf(i) / "run.log").c_str());
    std::printf("\n%d battles, %d jobs, %.1f s; written: %s/battles.csv, battles.json\n", battles, jobs,
                seconds, run.c_str());
    // In the same paragraph as the line above: run_balance.sh reads the first two.
    const int exitCode = failed.empty() ? 0 : 1;
    std::printf("summary: mode=battle-runs stage=%d battles=%d wins=%d unfinished=%zu failed=%zu exit=%d\n",
                stage, battles, summary.wins, static_cast<std::size_t>(summary.unfinished), failed.size(),
                exitCode);
    return exitCode;
}
