/*
 * Keeps the ship's slots in two parallel arrays, turret type and inventory entry, and copies each
 * change into the preference store. Mount checks its input before the first write, so a refusal
 * leaves the slots as they were; it then clears the entry from other slots and fills the chosen
 * one. TakeOff is given only the entry and finds the slot itself.
 */
#include "game/hangar/slot_equip.h"

#include "engine/core/log.h"
#include "engine/store/pref_store.h"
#include "game/hangar/turrret_change_tap_ui.h"
#include "game/saved/player_data_manager.h"
#include "game/saved/saved_keys.h"
#include "game/saved/turret_data_manager.h"

namespace SlotEquip {
namespace {
// Both arrays and both keys change together here, which keeps memory and store in step for the
// slot. The slot is not range-checked, so callers must have done that.
void Write(PlayerDataManager& player, int slot, int type, int entry) {
    const auto s = static_cast<std::size_t>(slot);
    PrefStore& store = PrefStore::Current();
    player.i_player_turret_equipped_index[s] = type;
    store.SetInt(SavedKeys::Indexed(SavedKeys::kEquippedType, slot), type);
    player.i_player_turret_equipped_upgradebutton_index[s] = entry;
    store.SetInt(SavedKeys::Indexed(SavedKeys::kEquippedEntry, slot), entry);
}

// The shorter array sets the limit, so a slot below this count can be used as an index into both.
int SlotCount(const PlayerDataManager& player) {
    return static_cast<int>(std::min(player.i_player_turret_equipped_index.size(),
                                     player.i_player_turret_equipped_upgradebutton_index.size()));
}
}  // namespace

bool Mount(int slot, int entry, int type) {
    PlayerDataManager* player = PlayerDataManager::Instance;
    const TurretDataManager* turrets = TurretDataManager::Instance;
    if (!player || !turrets) {
        LogWarning("Equip: the data managers are not loaded; nothing mounted");
        return false;
    }
    if (slot < 0 || slot >= SlotCount(*player)) {
        LogWarning("Equip: there is no ship slot {}; nothing mounted", slot);
        return false;
    }
    const auto& owned = turrets->list_BoughtTurretIndex;
    // The kNone test is separate because an entry that holds kNone would otherwise match a request
    // for type kNone.
    if (entry < 0 || static_cast<std::size_t>(entry) >= owned.size() ||
        owned[static_cast<std::size_t>(entry)] != type || type == TurretType::kNone) {
        LogWarning("Equip: inventory entry {} is not an owned turret of type {}; nothing mounted", entry,
                   type);
        return false;
    }
    const auto& entries = player->i_player_turret_equipped_upgradebutton_index;
    // With entries 4, 7, 4 in the slots, mounting entry 4 in slot 1 empties slots 0 and 2 here.
    // The write after the loop then replaces entry 7, which needs no clearing of its own.
    for (int other = 0; other < SlotCount(*player); ++other) {
        if (other == slot || entries[static_cast<std::size_t>(other)] != entry) continue;
        Log("Equip: inventory entry {} leaves ship slot {} for slot {}", entry, other, slot);
        Write(*player, other, TurretType::kNone, TurretType::kNone);
    }
    Write(*player, slot, type, entry);
    return true;
}

int TakeOff(int entry) {
    PlayerDataManager* player = PlayerDataManager::Instance;
    if (!player) return -1;
    int slot = -1;
    const auto& entries = player->i_player_turret_equipped_upgradebutton_index;
    // The loop runs on after a match, so a later slot replaces an earlier one and the highest
    // wins.
    for (int s = 0; s < SlotCount(*player); ++s)
        if (entries[static_cast<std::size_t>(s)] == entry) slot = s;
    if (slot < 0) {
        LogWarning("Take off: inventory entry {} is in no ship slot; nothing changed", entry);
        return -1;
    }
    Write(*player, slot, TurretType::kNone, TurretType::kNone);
    return slot;
}

int SelectedSlot() {
    return TurrretChangeTapUI::Instance ? TurrretChangeTapUI::Instance->i_coverIndex : -1;
}
}  // namespace SlotEquip
