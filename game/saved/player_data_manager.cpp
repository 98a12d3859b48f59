/*
 * Loads the ship's levels and slot contents from the store and derives the hit points from them.
 * Awake and Initialize both load first and compute second, because f_playerHP is not stored and
 * follows i_playerHPLv. Slots are read in two passes, types and then inventory entries, so that a
 * slot without a usable type never picks up an entry.
 */
#include "game/saved/player_data_manager.h"

#include "engine/core/log.h"
#include "engine/store/pref_store.h"
#include "game/saved/saved_keys.h"
#include "game/saved/stored_level.h"

void PlayerDataManager::Awake() {
    Instance = this;
    DontDestroyOnLoad(gameObject);
    PlayerDataLoad();
    PlayerHPSetting();
}

void PlayerDataManager::OnDestroy() {
    // Another instance may have taken over by now; only the one still registered clears the
    // pointer.
    if (Instance == this) Instance = nullptr;
}

void PlayerDataManager::PlayerDataLoad() {
    PrefStore& store = PrefStore::Current();
    i_playerHPLv = StoredLevel::AtLeast(SavedKeys::kPlayerHPLv,
                                        store.GetInt(SavedKeys::kPlayerHPLv, SavedKeys::kPlayerHPLvDefault),
                                        StoredLevel::kLeastShipLevel);
    i_playerAssistLv =
        StoredLevel::AtLeast(SavedKeys::kPlayerAssistLv,
                             store.GetInt(SavedKeys::kPlayerAssistLv, SavedKeys::kPlayerAssistLvDefault),
                             StoredLevel::kLeastShipLevel);

    // The two arrays always have the same length; a shorter inventory array would be a scene mistake.
    i_player_turret_equipped_upgradebutton_index.resize(i_player_turret_equipped_index.size(),
                                                        TurretType::kNone);
    const int slots = static_cast<int>(i_player_turret_equipped_index.size());
    for (int i = 0; i < slots; ++i) {
        const int type =
            store.GetInt(SavedKeys::Indexed(SavedKeys::kEquippedType, i), SavedKeys::kEquippedTypeDefault);
        if (!TurretType::IsTypeOrNone(type)) {
            // A type no template exists for would index past every per-type table: use the slot as empty.
            LogWarning(
                "Saved ship slot {} holds turret type {}, outside -1..{}; the slot is used as empty and the "
                "stored value is kept",
                i, type, TurretType::kCount - 1);
            // Sets both arrays to -1, so the second pass skips this slot and its stored entry is
            // not read either.
            ClearSlotInMemory(i);
            continue;
        }
        i_player_turret_equipped_index[i] = type;
    }
    // Runs once the types are settled: an entry counts only where a turret is mounted, whatever
    // the store holds for an empty slot.
    for (int i = 0; i < slots; ++i) {
        if (i_player_turret_equipped_index[i] == TurretType::kNone) continue;
        i_player_turret_equipped_upgradebutton_index[i] =
            store.GetInt(SavedKeys::Indexed(SavedKeys::kEquippedEntry, i), SavedKeys::kEquippedEntryDefault);
    }
}

void PlayerDataManager::PlayerUpgradeSave() {
    PrefStore& store = PrefStore::Current();
    store.SetInt(SavedKeys::kPlayerHPLv, i_playerHPLv);
    store.SetInt(SavedKeys::kPlayerAssistLv, i_playerAssistLv);
}

// Has to be called again after each change of i_playerHPLv. Level 1 gives 100 and level 10 gives
// 145.
void PlayerDataManager::PlayerHPSetting() {
    // 64-bit so that an absurd stored level gives an absurd value, not undefined behaviour.
    f_playerHP = static_cast<float>(95LL + 5LL * i_playerHPLv);
}

// Reads everything again from the store on a manager that already exists, dropping level changes
// that were not saved.
void PlayerDataManager::Initialize() {
    PlayerDataLoad();
    PlayerHPSetting();
}

// Each array is checked against its own length, so a slot outside both changes nothing. Since the
// keys stay as they are, the next PlayerDataLoad reads the stored values again.
void PlayerDataManager::ClearSlotInMemory(int slot) {
    if (slot < 0) return;
    const auto index = static_cast<size_t>(slot);
    if (index < i_player_turret_equipped_index.size())
        i_player_turret_equipped_index[index] = TurretType::kNone;
    if (index < i_player_turret_equipped_upgradebutton_index.size())
        i_player_turret_equipped_upgradebutton_index[index] = TurretType::kNone;
}
