#pragma once
// What the battle reads from the saved-data managers, in one place: the stage, the ship's full hit
// points, the equipped slots and the coin balance. Until the managers are present these are plain
// values (a fresh install's defaults), which tests may set.
#include <array>

namespace BattleData {
constexpr int kSlotCount = 8;
constexpr int kStageCount = 5;

struct Values {
    int i_selectLevel = 1;
    float f_playerHP = 100;
    std::array<int, kSlotCount> i_player_turret_equipped_index{-1, -1, -1, -1, -1, -1, -1, -1};
    std::array<int, kSlotCount> i_player_turret_equipped_upgradebutton_index{-1, -1, -1, -1, -1, -1, -1, -1};
    int i_coin = 5000;
};
/// Stand-in for the managers' fields.
Values& Fallback();

/// The stage as stored (clamped once, when a battle starts).
int SelectedStage();
/// The one place the stage rule is applied: a stored stage outside 1..5 (0 until a stage button has
/// been pressed) becomes the nearest stage, with a log line. Returns the stage the battle plays.
int ClampStageAtBattleStart();
float PlayerFullHP();
int EquippedType(int slot);
int EquippedEntry(int slot);
int Coins();
}  // namespace BattleData
