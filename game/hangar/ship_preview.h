#pragma once
// The battle's player ship shown as the hangar's model: what only a battle needs (the reach ring, the
// hit-point bar, the damage flash, the hull and assist colliders) is hidden or switched off.
class GameObject;

namespace ShipPreview {
/// Puts a ship built from the player ship template into its hangar look.
void HangarMode(GameObject& ship);
}  // namespace ShipPreview
