/*
 * Reads the battle's stage, ship hit points, equipped slots and coins from the manager singletons,
 * or from one shared set of plain values while a manager is absent. Each call looks the manager up
 * again, so no answer is cached. The clamp at battle start is the one function here that writes,
 * and it corrects the stage in whichever store it was read from.
 */
#include "game/battle/battle_data.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "game/saved/game_data_manager.h"
#include "game/saved/player_data_manager.h"

namespace BattleData {
namespace {
// A saved list shorter than the slot asked for reads as -1 rather than past its end.
int SlotOf(const std::vector<int>& slots, int slot) {
    return slot >= 0 && slot < static_cast<int>(slots.size()) ? slots[static_cast<size_t>(slot)] : -1;
}
}  // namespace

Values& Fallback() {
    static Values values;
    return values;
}

// The managers are the source whenever they are running; the plain values serve scenes built without
// them (tests, tools).
int& StoredStage() {
    GameDataManager* data = GameDataManager::Instance;
    return data ? data->i_selectLevel : Fallback().i_selectLevel;
}

int SelectedStage() {
    return StoredStage();
}

int ClampStageAtBattleStart() {
    int& stored = StoredStage();
    // 0 means no stage button has chosen one yet: the first stage.
    const int stage = std::clamp(stored, 1, kStageCount);
    if (stage != stored) {
        // Logged before the write: `stored` refers to the saved field, so afterwards it would
        // already show the corrected number. A stored 7 plays and is saved as 5.
        LogWarning("Stage {} is not one of 1..{}: the battle plays stage {}", stored, kStageCount, stage);
        stored = stage;
    }
    return stage;
}

float PlayerFullHP() {
    const PlayerDataManager* player = PlayerDataManager::Instance;
    return player ? player->f_playerHP : Fallback().f_playerHP;
}

int EquippedType(int slot) {
    if (const PlayerDataManager* player = PlayerDataManager::Instance)
        return SlotOf(player->i_player_turret_equipped_index, slot);
    return slot >= 0 && slot < kSlotCount ? Fallback().i_player_turret_equipped_index[slot] : -1;
}

int EquippedEntry(int slot) {
    if (const PlayerDataManager* player = PlayerDataManager::Instance)
        return SlotOf(player->i_player_turret_equipped_upgradebutton_index, slot);
    return slot >= 0 && slot < kSlotCount ? Fallback().i_player_turret_equipped_upgradebutton_index[slot]
                                          : -1;
}

int Coins() {
    const GameDataManager* data = GameDataManager::Instance;
    return data ? data->i_coin : Fallback().i_coin;
}
}  // namespace BattleData
