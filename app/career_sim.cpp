/*
 * Plays many careers by running this executable in child processes and condenses their logs into
 * one report per policy. RunCareerSimulator makes the run folder, prepares a shared atlas and lets
 * RunChildren start the children; as a child ends, its log is parsed into its slot in
 * PolicyRun::results. Report runs only after RunChildren has returned, once per policy, and the
 * JSON it returns feeds the closing comparison table. The exit code is 0 only if no career was
 * counted as failed and no plot reported an error.
 */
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
#include "game/config/pilot_kinds.h"
#include "game/config/settings.h"
#include "game/game_setup.h"

namespace fs = std::filesystem;

namespace {
constexpr long long kStartingCoins = 5000;                 ///< a first start's balance
// The index is the stage number, so slots 0 and 1 are zero and the unlock loop in Report starts at
// 2.
constexpr int kStageTrophies[] = {0, 0, 5, 30, 100, 200};  ///< trophies that open stage s (1..5)
constexpr int kLastBattles = 10;                           ///< the window of "wins near the end"

/// The q-quantile (0..1) of values, by nearest rank; 0 for none.
double Quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // Adding 0.5 before the cast rounds to the nearest index, so the result is one of the values
    // and not a blend of two. With ten values, q = 0.1 gives 0.1 * 9 + 0.5 = 1.4, index 1, and q =
    // 0.5 gives 5.0, index 5, the upper of the two middle values. The clamp keeps the index inside
    // the vector.
    const auto index =
        static_cast<std::size_t>(std::clamp(q * (values.size() - 1) + 0.5, 0.0, values.size() - 1.0));
    return values[index];
}

// The braces follow the field order of Spread: median, low, high. Quantile sorts a copy of its
// own, so v keeps its order through the three calls.
Spread SpreadOf(const std::vector<double>& v) {
    return {Quantile(v, 0.5), Quantile(v, 0.1), Quantile(v, 0.9)};
}

/// The median of "the battle at which it happened", where a career it never happened to counts as later
/// than every battle; none when it did not happen in at least half of the careers.
std::optional<double> MedianBattle(std::vector<int> battles, int careers) {
    std::vector<double> v;
    for (int b : battles) v.push_back(b);
    while (static_cast<int>(v.size()) < careers) v.push_back(1e9);
    // With four careers and the event at battles 3 and 5, the padded list is 3, 5, 1e9, 1e9; index
    // 2 holds the filler, so there is no median. A third career at battle 9 puts 9 at index 2, and
    // 9 is returned.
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
    // Settings that do not load and settings that name no font both give the empty string, which
    // makes the plot use the packaged font.
    return settings && settings->fontPath ? *settings->fontPath : std::string();
}

// One policy's share of the run. A career counts once in failed, whether it ended with a nonzero
// exit code, stopped short of its battles, or both.
struct PolicyRun {
    PilotKinds::Policy policy;
    fs::path folder;              ///< its careers' folders and its report
    std::vector<Career> results;  ///< one per career
    int failed = 0;
};

/// One policy's report: careers.csv, careers.json and careers.png in its folder, and on the terminal
/// (its per-battle table only when `perBattleTable`). Returns the JSON report; `plotError` says why the
/// plot could not be written.
nlohmann::json Report(const PolicyRun& runOf, const AppOptions& options, int battles, int careers, int jobs,
                      double seconds, bool perBattleTable, std::string& plotError) {
    const std::vector<Career>& results = runOf.results;
    const fs::path& run = runOf.folder;
    const int failed = runOf.failed;
    // Per battle number.
    nlohmann::json perBattle = nlohmann::json::array();
    std::ofstream csv(run / "careers.csv");
    csv << "battle,careers,coins_median,coins_p10,coins_p90,trophies_median,trophies_p10,trophies_p90,"
           "rank_median,rank_p10,rank_p90,stage_median,stage_p10,stage_p90,hp_median,hp_p10,hp_p90,"
           "damage_median,damage_p10,damage_p90\n";
    CareerPlot plot;
    plot.careers = careers;
    plot.fontFile = SettingsFont(options);
    // Rows are matched by battle number and not by position, since a career may stop early. Each
    // quantile therefore covers only the careers that reached battle b, and their count goes into
    // the careers column. The loop includes both 0, the first hangar visit, and the last battle.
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
                    // A career gives at most one row per battle number, so a repeated number
                    // cannot count it twice.
                    break;
                }
        // A battle number that no career reached gets no CSV line, no JSON row and no plot point.
        if (coins.empty()) continue;
        // The order must match both the names below and the columns of the CSV header, because
        // they are paired by position alone. The plot also relies on it, taking s[0] as coins and
        // s[1] as trophies.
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
        // These flags keep each unlock and the first win to one entry per career, which
        // MedianBattle needs because it pads its list up to the number of careers. One visit can
        // unlock several stages: a first row with 30 trophies marks stages 2 and 3 together.
        // Losing trophies later does not undo an unlock.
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
        // The net of this career's booked changes, to be held against its last known balance. If
        // that balance is 6200 and the book says +900, then 6200 - 5000 - 900 = 300 coins are
        // unaccounted for.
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
    // With 50 battles the window is 41 to 50. With 4 battles, 4 - 10 + 1 = -5 is raised to 1, and
    // the window is the whole career.
    const int lastFrom = std::max(1, battles - kLastBattles + 1);
    const StageWins last = WinsByStage(results, lastFrom);
    // A stage without battles gets the rate 0.0 instead of a division by zero; its battles count
    // of 0 tells it apart from a stage that was played and never won.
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
    // An event without a median becomes JSON null, which BattleText later prints as "-".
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
    // The sign of a source's net sum over the careers decides its section, and the amount is
    // stored without sign as a mean per career. A sum of -300 over 3 careers is 100 under
    // coinsSpent. The max keeps the divisor at 1 or more.
    for (const auto& [source, change] : book)
        report[change >= 0 ? "coinsEarned" : "coinsSpent"][source] =
            std::llabs(change) / double(std::max(careers, 1));
    report["coinsUnaccounted"] = unaccounted / double(std::max(careers, 1));
    // The shopping gestures of every hangar visit (a hold is one).
    std::vector<double> gestures;
    for (const Career& c : results)
        for (int g : c.gestures) gestures.push_back(g);
    const double mostGestures = gestures.empty() ? 0 : *std::max_element(gestures.begin(), gestures.end());
    report["policy"] = PilotKinds::Name(runOf.policy);
    // Children get a --skill flag only when the option is set; Expert is the name reported when it
    // is not.
    report["skill"] = PilotKinds::Name(options.skill.value_or(PilotKinds::Skill::Expert));
    report["gesturesPerVisit"] = {{"visits", gestures.size()},
                                  {"median", Quantile(gestures, 0.5)},
                                  {"p90", Quantile(gestures, 0.9)},
                                  {"max", mostGestures}};
    std::ofstream(run / "careers.json") << report.dump(2) << "\n";
    std::string plotNote;
    plotError = DrawCareerPlot(plot, (run / "careers.png").string(), plotNote);

    // The same on the terminal.
    std::printf(
        "careers (policy %s, skill %s): %d of %d battles each, %d jobs, %.1f s (%.2f careers per minute), "
        "%d failed\n",
        report["policy"].get<std::string>().c_str(), report["skill"].get<std::string>().c_str(), careers,
        battles, jobs, seconds, report["careersPerMinute"].get<double>(), failed);
    std::printf(
        "battle  careers   coins(med p10 p90)        trophies(med p10 p90)  rank  stage  hp     damage\n");
    // An empty array stands in when the table is not wanted, so the loop prints nothing while the
    // CSV and JSON files still hold the rows.
    for (const nlohmann::json& row : perBattleTable ? perBattle : nlohmann::json::array())
        std::printf("%6d  %7d  %8.0f %8.0f %8.0f   %6.0f %6.0f %6.0f   %4.0f  %5.0f  %5.0f  %6.0f\n",
                    row["battle"].get<int>(), row["careers"].get<int>(), row["coins"]["median"].get<double>(),
                    row["coins"]["p10"].get<double>(), row["coins"]["p90"].get<double>(),
                    row["trophies"]["median"].get<double>(), row["trophies"]["p10"].get<double>(),
                    row["trophies"]["p90"].get<double>(), row["rank"]["median"].get<double>(),
                    row["stage"]["median"].get<double>(), row["hp"]["median"].get<double>(),
                    row["damage"]["median"].get<double>());
    std::printf(
        "shopping gestures per hangar visit: median %.0f, 90th percentile %.0f, most %.0f (%zu visits)\n",
        Quantile(gestures, 0.5), Quantile(gestures, 0.9), mostGestures, gestures.size());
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
    // An error takes precedence over the note, and with neither the line ends after the file
    // names.
    const std::string plotSays = !plotError.empty()  ? " (plot NOT written: " + plotError + ")"
                                 : !plotNote.empty() ? " (plot " + plotNote + ")"
                                                     : "";
    std::printf("written: %s/careers.csv, careers.json, careers.png%s\n", run.c_str(), plotSays.c_str());
    return report;
}

/// "12" for a median battle, "-" for none.
std::string BattleText(const nlohmann::json& median) {
    // Null is what Report stores for an event that has no median; it has to be caught here, before
    // the value is read as a number.
    if (median.is_null()) return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%.0f", median.get<double>());
    return text;
}
}  // namespace

int RunCareerSimulator(const AppOptions& options) {
    const int battles = static_cast<int>(options.career);
    const int careers = static_cast<int>(options.careers);
    std::string error;
    // The folder comes first because the atlas, the careers and the reports are all placed under
    // it.
    const fs::path run = NewRunFolder(options.dataDir, "careers", error);
    if (run.empty()) {
        std::fprintf(stderr, "turret-arena: --career: %s\n", error.c_str());
        return RefuseRun(1);
    }
    // One policy in the run's folder, or (--policies all) every policy in a folder of its own.
    std::vector<PolicyRun> policies;
    // With several policies the career folders have the same names under each, so a subfolder per
    // policy keeps their logs and data apart.
    if (options.allPolicies)
        for (PilotKinds::Policy p : PilotKinds::kPolicies)
            policies.push_back({p, run / PilotKinds::Name(p), {}, 0});
    else
        policies.push_back({options.policy.value_or(PilotKinds::Policy::Base), run, {}, 0});
    const int total = careers * static_cast<int>(policies.size());
    // More jobs than children would serve nothing. The comparison is made in long long, before the
    // result is narrowed to int.
    const int jobs = static_cast<int>(std::min<long long>(options.jobs, total));
    const unsigned long long seedBase = options.seed.value_or(1);
    // Every career reads one atlas instead of drawing and storing its own.
    AppOptions shared = options;
    // If no shared atlas could be made this is empty, AddSharedFlags then leaves the cache folder
    // flag out, and each child draws its own art.
    shared.sharedAtlasDir = PrepareSharedAtlas(options, run);
    // The clock starts after the atlas is done, so the reported seconds cover only the careers.
    const auto began = std::chrono::steady_clock::now();

    // The slots must exist before the first child ends, because careers finish in no fixed order
    // and each is stored by its index.
    for (PolicyRun& p : policies) p.results.resize(static_cast<std::size_t>(careers));
    // Child i is career i % careers of policy i / careers: every policy plays the same seeds.
    auto folderOf = [&](int i) {
        // With 100 careers, child 250 is career 50 of the policy at index 2, so it gets
        // career-0050 in that policy's folder.
        char name[32];
        std::snprintf(name, sizeof name, "career-%04d", i % careers);
        return policies[static_cast<std::size_t>(i / careers)].folder / name;
    };
    // Battles run well under a minute of game time each; the frame cap only stops a stuck career.
    const long long frames = options.frames >= 0 ? options.frames : 60LL * 60 * 5 * (battles + 2);
    // RunChildren calls both functions from its own loop, one at a time, so they can read and
    // change policies without a lock.
    RunChildren(
        total, jobs,
        [&](int i) {
            // Counting from the default base 1, career 0 plays seed 1 and career 49 plays seed 50.
            // The data folder below is separate for each child, so careers running side by side do
            // not write into one another's files.
            const int c = i % careers;
            std::vector<std::string> args = {
                "--headless", "--autoplay",
                "--battles",  std::to_string(battles),
                "--seed",     std::to_string(seedBase + static_cast<unsigned long long>(c)),
                "--frames",   std::to_string(frames),
                "--policy",   PilotKinds::Name(policies[static_cast<std::size_t>(i / careers)].policy),
                "--data-dir", (folderOf(i) / "data").string()};
            AddSharedFlags(args, shared);
            if (options.skill) args.insert(args.end(), {"--skill", PilotKinds::Name(*options.skill)});
            return ChildRun{args, folderOf(i) / "run.log"};
        },
        [&](int i, int exitCode) {
            PolicyRun& p = policies[static_cast<std::size_t>(i / careers)];
            Career& career = p.results[static_cast<std::size_t>(i % careers)];
            // The child has ended by now, so its log will not grow any more. ReadCareer replaces
            // the whole Career, which is why the exit code is set after it and not before.
            career = ReadCareer((folderOf(i) / "run.log").string());
            career.exitCode = exitCode;
            // A career that stopped short of its battles (the frame limit, say) did not run to its end.
            const int reached = career.rows.empty() ? -1 : career.rows.back().battle;
            if (exitCode == -1)
                std::fprintf(stderr, "turret-arena: --career: career %d (policy %s) did not run to its end\n",
                             i % careers, PilotKinds::Name(p.policy));
            else if (exitCode == 0 && reached < battles)
                std::fprintf(
                    stderr,
                    "turret-arena: --career: career %d (policy %s) stopped after %d of its %d battles "
                    "(frame limit %lld); see %s\n",
                    i % careers, PilotKinds::Name(p.policy), std::max(reached, 0), battles, frames,
                    (folderOf(i) / "run.log").c_str());
            // Both tests are needed, since a child can exit with 0 and still have stopped at the
            // frame limit. A failed career keeps the rows it logged, and they count in the report
            // up to the point where it stopped.
            if (exitCode != 0 || reached < battles) ++p.failed;
        });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    bool clean = true;
    std::vector<nlohmann::json> reports;
    for (const PolicyRun& p : policies) {
        std::string plotError;
        reports.push_back(
            Report(p, options, battles, careers, jobs, seconds, !options.allPolicies, plotError));
        // An error from the plot fails the run just as a failed career does, but the remaining
        // policies are still reported.
        clean = clean && p.failed == 0 && plotError.empty();
        if (options.allPolicies) std::printf("\n");
    }
    // One row per policy, against the progression the careers are judged by.
    std::printf(
        "policy  first win  stage 2  stage 3  stage 4  stage 5  stage-5 wins %d-%d   gestures med p90\n",
        reports.front()["winRateByStageLastBattles"]["fromBattle"].get<int>(), battles);
    nlohmann::json table = nlohmann::json::array();
    for (const nlohmann::json& r : reports) {
        const nlohmann::json& last = r["winRateByStageLastBattles"]["byStage"]["5"];
        // Three wins in ten battles read "30 % (3/10)"; a stage 5 that was not played in the
        // window reads "- (0/0)".
        const std::string wins = Percent(last["wins"].get<int>(), last["battles"].get<int>()) + " (" +
                                 std::to_string(last["wins"].get<int>()) + "/" +
                                 std::to_string(last["battles"].get<int>()) + ")";
        std::printf("%-6s  %9s  %7s  %7s  %7s  %7s  %-20s  %8.0f %3.0f\n",
                    r["policy"].get<std::string>().c_str(), BattleText(r["firstStage1Win"]).c_str(),
                    BattleText(r["stageUnlocked"]["2"]["medianBattle"]).c_str(),
                    BattleText(r["stageUnlocked"]["3"]["medianBattle"]).c_str(),
                    BattleText(r["stageUnlocked"]["4"]["medianBattle"]).c_str(),
                    BattleText(r["stageUnlocked"]["5"]["medianBattle"]).c_str(), wins.c_str(),
                    r["gesturesPerVisit"]["median"].get<double>(),
                    r["gesturesPerVisit"]["p90"].get<double>());
        // The file keeps the figures as JSON values, so a missing median stays null here and does
        // not become the "-" of the terminal table.
        table.push_back({{"policy", r["policy"]},
                         {"skill", r["skill"]},
                         {"firstStage1Win", r["firstStage1Win"]},
                         {"stageUnlocked", r["stageUnlocked"]},
                         {"stage5WinsLastBattles", last},
                         {"gesturesPerVisit", r["gesturesPerVisit"]}});
    }
    // A single policy already has these figures in its careers.json, so the comparison file is
    // written only when all policies ran.
    if (options.allPolicies) {
        std::ofstream(run / "policies.json") << table.dump(2) << "\n";
        std::printf("written: %s/policies.json\n", run.c_str());
    }
    int failed = 0;
    for (const PolicyRun& p : policies) failed += p.failed;
    const int exitCode = clean ? 0 : 1;
    // Here careers counts the children of every policy: 100 careers under 3 policies give
    // careers=300, and failed is summed the same way.
    std::printf("summary: mode=career careers=%d battles=%d failed=%d exit=%d\n", total, battles, failed,
                exitCode);
    return exitCode;
}
