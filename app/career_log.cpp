/*
 * Turns a career's text log into rows, coin totals and gesture counts, then tallies wins by stage
 * over many careers. ReadCareer compiles its three patterns once and hands each line to ReadLine,
 * which uses the first pattern found anywhere in the line and ignores lines that match none.
 * WinsByStage works on the rows alone.
 */
#include "app/career_log.h"

#include <fstream>
#include <regex>
#include <stdexcept>

namespace {
void ReadLine(const std::string& line, const std::regex& battle, const std::regex& coins,
              const std::regex& gestures, Career& c) {
    std::smatch m;
    if (std::regex_search(line, m, battle)) {
        // The row joins the list only after its conversions have succeeded, so a number too large
        // for its type drops the line instead of leaving a half-filled row.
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
    } else if (std::regex_search(line, m, gestures)) {
        c.gestures.push_back(std::stoi(m[1]));
    }
}
}  // namespace

Career ReadCareer(const std::string& logFile) {
    Career c;
    std::ifstream in(logFile);
    const std::regex battle(
        "Career: battle=(\\d+) stage=(\\d+) rank=(\\d+) coins=(-?\\d+) trophies=(\\d+) hp=([0-9.]+) "
        "damage=([0-9.]+)");
    const std::regex coins("Autopilot coins: (\\S+) ([+-]\\d+)");
    const std::regex gestures("Career: gestures=(\\d+)");
    for (std::string line; std::getline(in, line);) {
        try {
            ReadLine(line, battle, coins, gestures, c);
        } catch (const std::out_of_range&) {
            // A number too large for its field: not a line the pilot wrote.
        }
    }
    return c;
}

StageWins WinsByStage(const std::vector<Career>& careers, int fromBattle) {
    StageWins w;
    for (const Career& c : careers)
        for (const BattleRow& r : c.rows) {
            // Battle 0 is the first hangar visit, before any battle.
            if (r.battle == 0 || r.battle < fromBattle || r.stage < 1 || r.stage > 5) continue;
            // The stage doubles as the array index, which the range test above keeps within the
            // six slots.
            ++w.played[r.stage];
            if (r.rank == 1) ++w.won[r.stage];
        }
    return w;
}
