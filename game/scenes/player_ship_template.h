#pragma once
// The player's ship: neon hull, "Player" tag and hit circle, the eight turret spots (0..5 clockwise
// around the hull 60 degrees apart from the upper left, 6 fore and 7 aft), the floating hit-point bar
// with its damage flash and end marker, the EMP particles and the faint reach ring.
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace PlayerShipTemplate {
inline constexpr float kSpotRadius = 0.55f;  ///< ring spots' distance from the hull's centre
/// Fore and aft spots' distance along the axis: outside the ring, so that they clear the ring spots
/// 30 degrees to either side and their muzzles clear the ship's hit circle.
inline constexpr float kAxisSpot = 0.75f;
inline constexpr float kHitRadius = 0.35f;  ///< the ship's hit circle
inline constexpr float kReach = 6.5f;       ///< radius of the ring: enemies inside it can be hurt
/// Local position and outward heading (degrees) of spot `slot` 0..7.
Vector2 SpotPosition(int slot);
float SpotHeading(int slot);
void Build(GameObject& root);
}  // namespace PlayerShipTemplate
