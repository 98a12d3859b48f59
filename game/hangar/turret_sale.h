#pragma once
// Whether an inventory entry may be sold now: it exists, is not sold already and sits in no ship slot.
// The sell confirmation asks this before it pays, so a stale popup can never pay for a turret twice or
// sell one that is mounted.
namespace TurretSale {
/// True when entry `entry` can be sold; otherwise logs why and returns false.
bool IsSellable(int entry);
}  // namespace TurretSale
