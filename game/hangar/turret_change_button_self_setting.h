#pragma once
// The equip card of the change tab: one owned turret, with an equip button while it is not mounted and a
// take-off button while it is.
#include "engine/core/ref.h"
#include "game/hangar/owned_turret_card.h"

class TurretChangeButtonSelfSetting : public OwnedTurretCard {
  public:
    Ref<GameObject> go_equipBTN, go_equippedBTN, go_equippedBG;

    /// Equip: mounts this entry in the ship slot the slot editor has selected (leaving any other slot
    /// that still held it), refits the ship model, rebuilds the change list and selects the highest
    /// empty slot. Without a slot editor no slot is selected, and the press only says so.
    void GetBtnChange();
    /// Take off: empties the highest slot holding this entry (memory and store, type key first), refits
    /// the ship model, refreshes this card and selects the highest empty slot. A card whose entry no
    /// slot holds (left over from before a change) is only refreshed.
    void GetBtnRemove();

  protected:
    void ShowEquipped(bool equipped) override {
        Show(go_equippedBG.get(), equipped);
        Show(go_equippedBTN.get(), equipped);
        Show(go_equipBTN.get(), !equipped);
    }
};
