/*
 * Answers whether an inventory entry can be sold by checking the inventory first and the ship
 * slots second. It changes nothing, and the first check that fails is the one logged.
 */
#include "game/hangar/turret_sale.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/saved/player_data_manager.h"
#include "game/saved/turret_data_manager.h"

namespace TurretSale {
bool IsSellable(int entry) {
    const TurretDataManager* turrets = TurretDataManager::Instance;
    if (!turrets || entry < 0 || static_cast<size_t>(entry) >= turrets->list_BoughtTurretIndex.size()) {
        LogWarning("Sale refused: {} is not an inventory entry; nothing paid", entry);
        return false;
    }
    // A sold entry keeps its place, marked kNone, so the range check alone does not rule it out.
    if (turrets->list_BoughtTurretIndex[static_cast<size_t>(entry)] == TurretType::kNone) {
        LogWarning("Sale refused: inventory entry {} is already sold; nothing paid", entry);
        return false;
    }
    if (const PlayerDataManager* player = PlayerDataManager::Instance) {
        const auto& slots = player->i_player_turret_equipped_upgradebutton_index;
        // Compares entries, not types, so an unmounted twin of a mounted turret stays sellable.
        if (const auto it = std::find(slots.begin(), slots.end(), entry); it != slots.end()) {
            LogWarning("Sale refused: inventory entry {} is mounted in ship slot {}; nothing paid", entry,
                       it - slots.begin());
            return false;
        }
    }
    return true;
}
}  // namespace TurretSale
