#pragma once
// What one simulated career's log says: the pilot's "Career: battle=..." line at every hangar visit and
// its "Autopilot coins: ..." book, the gestures its shopping took at each visit ("Career: gestures=G"),
// and the wins by stage counted from them.
#include <array>
#include <map>
#include <string>
#include <vector>

struct BattleRow {
    int battle = 0;
    int stage = 0;
    int rank = 0;
    double coins = 0, trophies = 0, hp = 0, damage = 0;
};

struct Career {
    std::vector<BattleRow> rows;                   ///< after battle 0 (the first hangar), 1, 2, ...
    std::map<std::string, long long> coinChanges;  ///< by source or sink, signed
    std::vector<int> gestures;                     ///< the shopping gestures of each hangar visit
    int exitCode = -1;
};

/// The career in a child's log file; a missing file or unreadable lines give fewer rows, never an error.
Career ReadCareer(const std::string& logFile);

struct StageWins {
    std::array<int, 6> played{}, won{};  ///< by stage 1..5 (index 0 unused)
};
/// Battles played and won (rank 1) on each stage, over battles `fromBattle` and later of every career.
StageWins WinsByStage(const std::vector<Career>& careers, int fromBattle);
