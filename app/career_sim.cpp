#include "app/career_sim.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/career_log.h"
#include "app/career_plot.h"
#include "app/child_runs.h"
#include "game/config/settings.h"
#include "game/game_setup.h"

namespace fs = std::filesystem;

namespace {
constexpr long long kStartingCoins = 5000;                 ///< a first start's balance
constexpr int kStageTrophies[] = {0, 0, 5, 30, 100, 200};  ///< trophies that open stage s (1..5)
constexpr int kLastBattles = 10;                           ///< the window of "wins near the end"

/// The q-quantile (0..1) of values, by nearest rank; 0 for none.
double Quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index =
        static_cast<std::size_t>(std::clamp(q * (values.size() - 1) + 0.5, 0.0, values.size() - 1.0));
    return values[index];
}

Spread SpreadOf(const std::vector<double>& v) {
    return {Quantile(v, 0.5), Quantile(v, 0.1), Quantile(v, 0.9)};
}

/// The median of "the battle at which it happened", where a career it never happened to counts as later
/// than every battle; none when it did not happen in at least half of the careers.
std::optional<double> MedianBattle(std::vector<int> battles, int careers) {
    std::vector<double> v;
    for (int b : battles) v.push_back(b);
    while (static_cast<int>(v.size()) < careers) v.push_back(1e9);
    const double m = Quantile(v, 0.5);
    if (m >= 1e9) return std::nullopt;
    return m;
}

/// "45 %", or "-" when nothing was played.
std::string Percent(int part, int whole) {
    if (whole == 0) return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%.0f %%", 100.0 * part / whole);
    return text;
}

/// The font the game's settings name (the shipped settings, patched by --settings); empty: packaged.
std::string SettingsFont(const AppOptions& options) {
    std::string error;
    const std::optional<Settings> settings =
        Settings::Load(Settings::ShippedPath(), options.settingsFile, error);
    return settings && settings->fontPath ? *settings->fontPath : std::string();
}
}  // namespace

int RunCareerSimulator(const AppOptions& options) {
    const int battles = static_cast<int>(options.career);
    const int careers = static_cast<int>(options.careers);
    const int jobs = static_cast<int>(std::min<long long>(options.jobs, careers));
    std::string error;
    const fs::path run = NewRunFolder(options.dataDir, "careers", error);
    if (run.empty()) {
        std::fprintf(stderr, "turret-arena: --career: %s\n", error.c_str());
        return RefuseRun(1);
    }
    const unsigned long long seedBase = options.seed.value_or(1);
    // Every career reads one atlas instead of drawing and storing its own.
    AppOptions shared = options;
    shared.sharedAtlasDir = PrepareSharedAtlas(options, run);
    const auto began = std::chrono::steady_clock::now();

    std::vector<Career> results(static_cast<std::size_t>(careers));
    int failed = 0;
    auto folderOf = [&](int c) {
        char name[32];
        std::snprintf(name, sizeof name, "career-%04d", c);
        return run / name;
    };
    // Battles run well under a minute of game time each; the frame cap only stops a stuck career.
    const long long frames = options.frames >= 0 ? options.frames : 60LL * 60 * 5 * (battles + 2);
    RunChildren(
        careers, jobs,
        [&](int c) {
            std::vector<std::string> args = {
                "--headless", "--autoplay",
                "--battles",  std::to_string(battles),
                "--seed",     std::to_string(seedBase + static_cast<unsigned long long>(c)),
                "--frames",   std::to_string(frames),
                "--data-dir", (folderOf(c) / "data").string()};
            AddSharedFlags(args, shared);
            return ChildRun{args, folderOf(c) / "run.log"};
        },
        [&](int c, int exitCode) {
            Career& career = results[static_cast<std::size_t>(c)];
            career = ReadCareer((folderOf(c) / "run.log").string());
            career.exitCode = exitCode;
            // A career that stopped short of its battles (the frame limit, say) did not run to its end.
            const int reached = career.rows.empty() ? -1 : career.rows.back().battle;
            if (exitCode == -1)
                std::fprintf(stderr, "turret-arena: --career: career %d did not run to its end\n", c);
            else if (exitCode == 0 && reached < battles)
                std::fprintf(
                    stderr,
                    "turret-arena: --career: career %d stopped after %d of its %d battles (frame limit "
                    "%lld); see %s\n",
                    c, std::max(reached, 0), battles, frames, (folderOf(c) / "run.log").c_str());
            if (exitCode != 0 || reached < battles) ++failed;
        });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    // Per battle number.
    nlohmann::json perBattle = nlohmann::json::array();
    std::ofstream csv(run / "careers.csv");
    csv << "battle,careers,coins_median,coins_p10,coins_p90,trophies_median,trophies_p10,trophies_p90,"
           "rank_median,rank_p10,rank_p90,stage_median,stage_p10,stage_p90,hp_median,hp_p10,hp_p90,"
           "damage_median,damage_p10,damage_p90\n";
    CareerPlot plot;
    plot.careers = careers;
    plot.fontFile = SettingsFont(options);
    for (int b = 0; b <= battles; ++b) {
        std::vector<double> coins, trophies, rank, stage, hp, damage;
        for (const Career& c : results)
            for (const BattleRow& r : c.rows)
                if (r.battle == b) {
                    coins.push_back(r.coins);
                    trophies.push_back(r.trophies);
                    rank.push_back(r.rank);
                    stage.push_back(r.stage);
                    hp.push_back(r.hp);
                    damage.push_back(r.damage);
                    break;
                }
        if (coins.empty()) continue;
        const Spread s[] = {SpreadOf(coins), SpreadOf(trophies), SpreadOf(rank),
                            SpreadOf(stage), SpreadOf(hp),       SpreadOf(damage)};
        csv << b << "," << coins.size();
        nlohmann::json row = {{"battle", b}, {"careers", coins.size()}};
        const char* names[] = {"coins", "trophies", "rank", "stage", "hp", "damage"};
        for (int k = 0; k < 6; ++k) {
            csv << "," << s[k].median << "," << s[k].low << "," << s[k].high;
            row[names[k]] = {{"median", s[k].median}, {"p10", s[k].low}, {"p90", s[k].high}};
        }
        csv << "\n";
        perBattle.push_back(row);
        plot.battles.push_back(b);
        plot.trophies.push_back(s[1]);
        plot.coins.push_back(s[0]);
    }

    // Unlocks, first win, wins by stage, the coin book.
    std::array<std::vector<int>, 6> unlockedAt;
    std::vector<int> firstWin;
    std::map<std::string, long long> book;
    long long unaccounted = 0;
    for (const Career& c : results) {
        std::array<bool, 6> seen{};
        bool wonOnce = false;
        for (const BattleRow& r : c.rows) {
            for (int s = 2; s <= 5; ++s)
                if (!seen[s] && r.trophies >= kStageTrophies[s]) {
                    seen[s] = true;
                    unlockedAt[s].push_back(r.battle);
                }
            if (r.battle > 0 && r.stage == 1 && r.rank == 1 && !wonOnce) {
                firstWin.push_back(r.battle);
                wonOnce = true;
            }
        }
        long long logged = 0;
        for (const auto& [source, change] : c.coinChanges) {
            book[source] += change;
            logged += change;
        }
        // What the coin book does not explain: grants or spends the pilot's log does not name.
        if (!c.rows.empty())
            unaccounted += static_cast<long long>(c.rows.back().coins) - kStartingCoins - logged;
    }
    // Wins by stage over every battle, and over the last ones of each career (how it stands at its end).
    const StageWins all = WinsByStage(results, 1);
    const int lastFrom = std::max(1, battles - kLastBattles + 1);
    const StageWins last = WinsByStage(results, lastFrom);
    auto winRates = [](const StageWins& w) {
        nlohmann::json out;
        for (int s = 1; s <= 5; ++s)
            out[std::to_string(s)] = {{"battles", w.played[s]},
                                      {"wins", w.won[s]},
                                      {"rate", w.played[s] ? double(w.won[s]) / w.played[s] : 0.0}};
        return out;
    };

    nlohmann::json report;
    report["careers"] = careers;
    report["battles"] = battles;
    report["failedCareers"] = failed;
    report["seconds"] = seconds;
    report["careersPerMinute"] = seconds > 0 ? careers * 60.0 / seconds : 0;
    report["perBattle"] = perBattle;
    auto medianOrNull = [&](const std::vector<int>& v) {
        std::optional<double> m = MedianBattle(v, careers);
        return m ? nlohmann::json(*m) : nlohmann::json(nullptr);
    };
    report["firstStage1Win"] = medianOrNull(firstWin);
    for (int s = 2; s <= 5; ++s)
        report["stageUnlocked"][std::to_string(s)] = {{"medianBattle", medianOrNull(unlockedAt[s])},
                                                      {"careers", unlockedAt[s].size()}};
    report["winRateByStage"] = winRates(all);
    report["winRateByStageLastBattles"] = {
        {"fromBattle", lastFrom}, {"toBattle", battles}, {"byStage", winRates(last)}};
    for (const auto& [source, change] : book)
        report[change >= 0 ? "coinsEarned" : "coinsSpent"][source] =
            std::llabs(change) / double(std::max(careers, 1));
    report["coinsUnaccounted"] = unaccounted / double(std::max(careers, 1));
    std::ofstream(run / "careers.json") << report.dump(2) << "\n";
    std::string plotNote;
    const std::string plotError = DrawCareerPlot(plot, (run / "careers.png").string(), plotNote);

    // The same on the terminal.
    std::printf("careers: %d of %d battles each, %d jobs, %.1f s (%.2f careers per minute), %d failed\n",
                careers, battles, jobs, seconds, report["careersPerMinute"].get<double>(), failed);
    std::printf(
        "battle  careers   coins(med p10 p90)        trophies(med p10 p90)  rank  stage  hp     damage\n");
    for (const nlohmann::json& row : perBattle)
        std::printf("%6d  %7d  %8.0f %8.0f %8.0f   %6.0f %6.0f %6.0f   %4.0f  %5.0f  %5.0f  %6.0f\n",
                    row["battle"].get<int>(), row["careers"].get<int>(), row["coins"]["median"].get<double>(),
                    row["coins"]["p10"].get<double>(), row["coins"]["p90"].get<double>(),
                    row["trophies"]["median"].get<double>(), row["trophies"]["p10"].get<double>(),
                    row["trophies"]["p90"].get<double>(), row["rank"]["median"].get<double>(),
                    row["stage"]["median"].get<double>(), row["hp"]["median"].get<double>(),
                    row["damage"]["median"].get<double>());
    std::printf("first stage-1 win (median battle): %s\n", report["firstStage1Win"].dump().c_str());
    for (int s = 2; s <= 5; ++s)
        std::printf("stage %d unlocked (median battle): %s in %zu careers\n", s,
                    report["stageUnlocked"][std::to_string(s)]["medianBattle"].dump().c_str(),
                    unlockedAt[s].size());
    for (int s = 1; s <= 5; ++s)
        std::printf("stage %d: %d wins in %d battles (%s); in battles %d-%d: %d wins in %d battles (%s)\n", s,
                    all.won[s], all.played[s], Percent(all.won[s], all.played[s]).c_str(), lastFrom, battles,
                    last.won[s], last.played[s], Percent(last.won[s], last.played[s]).c_str());
    for (const auto& [source, change] : book)
        std::printf("coins %s %s: %.0f per career\n", change >= 0 ? "earned by" : "spent on", source.c_str(),
                    std::llabs(change) / double(std::max(careers, 1)));
    std::printf("coins not in the pilot's book: %.0f per career\n", report["coinsUnaccounted"].get<double>());
    const std::string plotSays = !plotError.empty()  ? " (plot NOT written: " + plotError + ")"
                                 : !plotNote.empty() ? " (plot " + plotNote + ")"
                                                     : "";
    std::printf("written: %s/careers.csv, careers.json, careers.png%s\n", run.c_str(), plotSays.c_str());
    const int exitCode = failed == 0 && plotError.empty() ? 0 : 1;
    std::printf("summary: mode=career careers=%d battles=%d failed=%d exit=%d\n", careers, battles, failed,
                exitCode);
    return exitCode;
}
