#include "game/hangar/turret_change_button_self_setting.h"

#include "engine/core/log.h"
#include "engine/store/pref_store.h"
#include "game/hangar/card_text.h"
#include "game/hangar/hangar_sound.h"
#include "game/saved/player_data_manager.h"
#include "game/saved/saved_keys.h"
#include "game/saved/turret_data_manager.h"

void TurretChangeButtonSelfSetting::GetBtnChange() {
    HangarSound::Play("btn");
    Log("Equip card {}: no ship slot is selected; nothing mounted", i_myIndex);
}

void TurretChangeButtonSelfSetting::GetBtnRemove() {
    HangarSound::Play("btn");
    PlayerDataManager* player = PlayerDataManager::Instance;
    if (!player) return;
    auto& types = player->i_player_turret_equipped_index;
    auto& entries = player->i_player_turret_equipped_upgradebutton_index;
    int slot = -1;
    for (size_t s = 0; s < entries.size(); ++s)
        if (entries[s] == i_myIndex) slot = static_cast<int>(s);
    if (slot < 0) {
        Log("Take off: inventory entry {} is in no ship slot; nothing changed", i_myIndex);
        ButtonUpdate();
        return;
    }
    const auto s = static_cast<size_t>(slot);
    PrefStore& store = PrefStore::Current();
    if (s < types.size()) types[s] = TurretTypes::kNone;
    entries[s] = TurretTypes::kNone;
    store.SetInt(SavedKeys::Indexed(SavedKeys::kEquippedType, slot), TurretTypes::kNone);
    store.SetInt(SavedKeys::Indexed(SavedKeys::kEquippedEntry, slot), TurretTypes::kNone);
    if (TurretDataManager::Instance) TurretDataManager::Instance->TurretDataManagerLoading();
    ButtonUpdate();
}
