#pragma once
// What a battle earns by stage and finishing rank. Pure functions, so the screen can ask again whenever
// the rank may have moved (the player's turrets keep firing after its ship is gone).
#include <string_view>

namespace RewardTable {
/// Trophies for `stage` 1..5 and `rank` 1..; 4th or lower earns none; any other stage earns 0.
int Trophies(int stage, int rank);
/// Base coins for `stage` 1..5 and `rank` 1..; 4th or lower still earns the last column; any other
/// stage earns 0.
int Coins(int stage, int rank);
/// "st", "nd", "rd" for 1, 2, 3; "th" for everything else (11, 12, 13 and ranks below 1 included).
std::string_view RankSuffix(int rank);
}  // namespace RewardTable
