#include "app/career_sim.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/sdl/png_image.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {
constexpr long long kStartingCoins = 5000;                 ///< a first start's balance
constexpr int kStageTrophies[] = {0, 0, 5, 30, 100, 200};  ///< trophies that open stage s (1..5)

struct BattleRow {
    int battle = 0;
    int stage = 0;
    int rank = 0;
    double coins = 0, trophies = 0, hp = 0, damage = 0;
};

struct Career {
    std::vector<BattleRow> rows;                   ///< after battle 0 (the first hangar), 1, 2, ...
    std::map<std::string, long long> coinChanges;  ///< by source or sink, signed
    int exitCode = -1;
};

std::string FolderName() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char name[48];
    std::snprintf(name, sizeof name, "careers-%04d%02d%02d-%02d%02d%02d", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return name;
}

pid_t Spawn(const std::vector<std::string>& args, const std::string& logFile) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

Career ReadCareer(const std::string& logFile) {
    Career c;
    std::ifstream in(logFile);
    const std::regex battle(
        "Career: battle=(\\d+) stage=(\\d+) rank=(\\d+) coins=(-?\\d+) trophies=(\\d+) hp=([0-9.]+) "
        "damage=([0-9.]+)");
    const std::regex coins("Autopilot coins: (\\S+) ([+-]\\d+)");
    std::smatch m;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, m, battle)) {
            BattleRow r;
            r.battle = std::stoi(m[1]);
            r.stage = std::stoi(m[2]);
            r.rank = std::stoi(m[3]);
            r.coins = std::stod(m[4]);
            r.trophies = std::stod(m[5]);
            r.hp = std::stod(m[6]);
            r.damage = std::stod(m[7]);
            c.rows.push_back(r);
        } else if (std::regex_search(line, m, coins)) {
            c.coinChanges[m[1]] += std::stoll(m[2]);
        }
    }
    return c;
}

/// The q-quantile (0..1) of values, by nearest rank; 0 for none.
double Quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index =
        static_cast<std::size_t>(std::clamp(q * (values.size() - 1) + 0.5, 0.0, values.size() - 1.0));
    return values[index];
}

struct Spread {
    double median = 0, low = 0, high = 0;  ///< median, 10th and 90th percentiles
};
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

// --- the plot, drawn by hand: trophies (amber) and coins (gold) against battles, with their spread ---
struct Canvas {
    int w, h;
    std::vector<uint8_t> px;
    Canvas(int width, int height) : w(width), h(height), px(static_cast<std::size_t>(width * height * 4)) {
        for (int i = 0; i < w * h; ++i) Put(i % w, i / w, {11, 16, 32});
    }
    void Put(int x, int y, std::array<uint8_t, 3> c, float alpha = 1) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        uint8_t* p = &px[static_cast<std::size_t>((y * w + x) * 4)];
        for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(p[k] + (c[k] - p[k]) * alpha);
        p[3] = 255;
    }
    void Line(double x0, double y0, double x1, double y1, std::array<uint8_t, 3> c, float alpha = 1) {
        const int steps = static_cast<int>(std::max(std::abs(x1 - x0), std::abs(y1 - y0))) + 1;
        for (int i = 0; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
            const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
            for (int dy = 0; dy < 2; ++dy) Put(x, y + dy, c, alpha);
        }
    }
};

std::string DrawPlot(const std::vector<Spread>& trophies, const std::vector<Spread>& coins,
                     const std::string& path) {
    Canvas canvas(1000, 600);
    const int left = 60, right = 940, top = 40, bottom = 560;
    double maxT = 1, maxC = 1;
    for (const Spread& s : trophies) maxT = std::max(maxT, s.high);
    for (const Spread& s : coins) maxC = std::max(maxC, s.high);
    const std::array<uint8_t, 3> grid{40, 52, 80}, amber{255, 170, 40}, gold{255, 200, 61};
    for (int i = 0; i <= 10; ++i) {
        const double y = bottom - (bottom - top) * i / 10.0;
        canvas.Line(left, y, right, y, grid);
        const double x = left + (right - left) * i / 10.0;
        canvas.Line(x, top, x, bottom, grid);
    }
    const std::size_t n = trophies.size();
    auto X = [&](std::size_t i) {
        return left + (right - left) * (n > 1 ? static_cast<double>(i) / (n - 1) : 0.0);
    };
    auto series = [&](const std::vector<Spread>& s, double max, std::array<uint8_t, 3> colour) {
        auto Y = [&](double v) { return bottom - (bottom - top) * v / max; };
        for (std::size_t i = 0; i < n; ++i)  // the 10th to 90th percentile band
            canvas.Line(X(i), Y(s[i].low), X(i), Y(s[i].high), colour, 0.25f);
        for (std::size_t i = 1; i < n; ++i)
            canvas.Line(X(i - 1), Y(s[i - 1].median), X(i), Y(s[i].median), colour);
    };
    series(coins, maxC, gold);
    series(trophies, maxT, amber);
    return WriteRgbaPng(canvas.px.data(), canvas.w, canvas.h, path);
}
}  // namespace

int RunCareerSimulator(const AppOptions& options) {
    const int battles = static_cast<int>(options.career);
    const int careers = static_cast<int>(options.careers);
    const int jobs = static_cast<int>(std::min<long long>(options.jobs, careers));
    const fs::path run = fs::path(options.dataDir) / FolderName();
    std::error_code ec;
    fs::create_directories(run, ec);
    if (ec) {
        std::fprintf(stderr, "turret-arena: --career: cannot create %s: %s\n", run.c_str(),
                     ec.message().c_str());
        return 1;
    }
    const std::string self = fs::read_symlink("/proc/self/exe", ec).string();
    const unsigned long long seedBase = options.seed.value_or(1);
    const auto began = std::chrono::steady_clock::now();

    std::vector<Career> results(static_cast<std::size_t>(careers));
    std::map<pid_t, int> running;
    int next = 0, failed = 0;
    auto logOf = [&](int c) {
        char name[32];
        std::snprintf(name, sizeof name, "career-%04d", c);
        return run / name;
    };
    while (next < careers || !running.empty()) {
        while (next < careers && static_cast<int>(running.size()) < jobs) {
            const fs::path folder = logOf(next);
            fs::create_directories(folder, ec);
            // Battles run well under a minute of game time each; the frame cap only stops a stuck career.
            const long long frames = options.frames >= 0 ? options.frames : 60LL * 60 * 5 * (battles + 2);
            const pid_t pid =
                Spawn({self, "--headless", "--autoplay", "--battles", std::to_string(battles), "--seed",
                       std::to_string(seedBase + static_cast<unsigned long long>(next)), "--frames",
                       std::to_string(frames), "--data-dir", (folder / "data").string()},
                      (folder / "run.log").string());
            if (pid < 0) {
                std::fprintf(stderr, "turret-arena: --career: cannot start career %d\n", next);
                ++failed;
            } else {
                running[pid] = next;
            }
            ++next;
        }
        if (running.empty()) break;
        int status = 0;
        const pid_t done = waitpid(-1, &status, 0);
        if (done < 0) break;
        const auto it = running.find(done);
        if (it == running.end()) continue;
        const int c = it->second;
        running.erase(it);
        results[static_cast<std::size_t>(c)] = ReadCareer((logOf(c) / "run.log").string());
        results[static_cast<std::size_t>(c)].exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (results[static_cast<std::size_t>(c)].exitCode != 0) ++failed;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    // Per battle number.
    nlohmann::json perBattle = nlohmann::json::array();
    std::ofstream csv(run / "careers.csv");
    csv << "battle,careers,coins_median,coins_p10,coins_p90,trophies_median,trophies_p10,trophies_p90,"
           "rank_median,rank_p10,rank_p90,stage_median,stage_p10,stage_p90,hp_median,hp_p10,hp_p90,"
           "damage_median,damage_p10,damage_p90\n";
    std::vector<Spread> trophyPlot, coinPlot;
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
        trophyPlot.push_back(s[1]);
        coinPlot.push_back(s[0]);
    }

    // Unlocks, first win, wins by stage, the coin book.
    std::array<std::vector<int>, 6> unlockedAt;
    std::vector<int> firstWin;
    std::array<int, 6> played{}, won{};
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
            if (r.battle == 0 || r.stage < 1 || r.stage > 5) continue;
            ++played[r.stage];
            if (r.rank == 1) {
                ++won[r.stage];
                if (!wonOnce && r.stage == 1) firstWin.push_back(r.battle);
                if (r.stage == 1) wonOnce = true;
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
    for (int s = 1; s <= 5; ++s)
        report["winRateByStage"][std::to_string(s)] = {
            {"battles", played[s]}, {"wins", won[s]}, {"rate", played[s] ? double(won[s]) / played[s] : 0.0}};
    for (const auto& [source, change] : book)
        report[change >= 0 ? "coinsEarned" : "coinsSpent"][source] =
            std::llabs(change) / double(std::max(careers, 1));
    report["coinsUnaccounted"] = unaccounted / double(std::max(careers, 1));
    std::ofstream(run / "careers.json") << report.dump(2) << "\n";
    const std::string plotError = DrawPlot(trophyPlot, coinPlot, (run / "careers.png").string());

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
    for (int s = 1; s <= 5; ++s) std::printf("stage %d: %d wins in %d battles\n", s, won[s], played[s]);
    for (const auto& [source, change] : book)
        std::printf("coins %s %s: %.0f per career\n", change >= 0 ? "earned by" : "spent on", source.c_str(),
                    std::llabs(change) / double(std::max(careers, 1)));
    std::printf("coins not in the pilot's book: %.0f per career\n", report["coinsUnaccounted"].get<double>());
    std::printf("written: %s/careers.csv, careers.json, careers.png%s\n", run.c_str(),
                plotError.empty() ? "" : (" (plot NOT written: " + plotError + ")").c_str());
    return failed == 0 && plotError.empty() ? 0 : 1;
}
