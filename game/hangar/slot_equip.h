#pragma once
// The slot writes behind the equip card's two buttons. One inventory entry sits in at most one slot:
// mounting an entry that some other slot still holds (a card left over from before a change) empties
// that slot first. Both write memory and the store, type key first; neither refits the ship model.
namespace SlotEquip {
/// Mounts inventory entry `entry` of turret type `type` in ship slot `slot`. Refuses, with a log
/// line, a slot outside the ship or an entry that is not an owned, unsold turret of that type.
bool Mount(int slot, int entry, int type);
/// Empties the highest slot holding `entry` and returns it; -1 (and nothing written) when no slot
/// holds it.
int TakeOff(int entry);
/// The slot the slot editor has selected, or -1 when there is no slot editor.
int SelectedSlot();
}  // namespace SlotEquip
