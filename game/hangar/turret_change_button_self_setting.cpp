#include "game/hangar/turret_change_button_self_setting.h"

#include "engine/core/log.h"
#include "game/hangar/hangar_sound.h"
#include "game/hangar/slot_equip.h"
#include "game/hangar/turret_button_manager.h"
#include "game/hangar/turret_changer.h"
#include "game/hangar/turrret_change_tap_ui.h"
#include "game/saved/turret_data_manager.h"

namespace {
/// The ship model refitted (which also reloads the turret data), or the data alone without a model.
void Refit() {
    if (TurretChanger::Instance) {
        TurretChanger::Instance->CarrierSetting();
    } else if (TurretDataManager::Instance) {
        TurretDataManager::Instance->TurretDataManagerLoading();
    }
}

void SelectFirstEmpty() {
    if (TurrretChangeTapUI::Instance) TurrretChangeTapUI::Instance->CoverSelectedOnFirstTime();
}
}  // namespace

void TurretChangeButtonSelfSetting::GetBtnChange() {
    HangarSound::Play("btn");
    const int slot = SlotEquip::SelectedSlot();
    if (slot < 0) {
        LogWarning("Equip card {}: no ship slot is selected; nothing mounted", i_myIndex);
        return;
    }
    if (!SlotEquip::Mount(slot, i_myIndex, i_myTurretType)) {
        ButtonUpdate();
        return;
    }
    Refit();
    // The rebuild destroys this card at the end of the frame; nothing below touches it.
    if (TurretButtonManager::Instance) TurretButtonManager::Instance->TapUpdate();
    SelectFirstEmpty();
}

void TurretChangeButtonSelfSetting::GetBtnRemove() {
    HangarSound::Play("btn");
    if (SlotEquip::TakeOff(i_myIndex) < 0) {
        ButtonUpdate();
        return;
    }
    Refit();
    ButtonUpdate();
    SelectFirstEmpty();
}
