#pragma once
// Sizes the saved data is built around: ten turret kinds (type index 0..9, -1 = none or sold) and the
// ship's eight slots (0..7), which the slot keys and the "PlayerMissile" tags also number.
namespace TurretTypes {
inline constexpr int kCount = 10;
inline constexpr int kNone = -1;
inline constexpr int kMaxShipSlots = 8;

/// A stored type the game can use: a kind, or -1.
constexpr bool IsTypeOrNone(int type) {
    return type >= kNone && type < kCount;
}
}  // namespace TurretTypes
