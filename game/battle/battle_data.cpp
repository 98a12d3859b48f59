#include "game/battle/battle_data.h"

namespace BattleData {
Values& Fallback() {
    static Values values;
    return values;
}

int SelectedStage() { return Fallback().i_selectLevel; }
float PlayerFullHP() { return Fallback().f_playerHP; }
int EquippedType(int slot) {
    return slot >= 0 && slot < kSlotCount ? Fallback().i_player_turret_equipped_index[slot] : -1;
}
int EquippedEntry(int slot) {
    return slot >= 0 && slot < kSlotCount ? Fallback().i_player_turret_equipped_upgradebutton_index[slot] : -1;
}
int Coins() { return Fallback().i_coin; }
}  // namespace BattleData
