#pragma once
// The ten turret kinds, by the type index every table, template array and saved value follows
// (-1 = none or sold), and the ship's eight slots (0..7), which the slot keys and the "PlayerMissile"
// tags also number.
namespace TurretType {
inline constexpr int kNone = -1;
inline constexpr int kSingle = 0;
inline constexpr int kDual = 1;
inline constexpr int kLazor = 2;
inline constexpr int kStayLazor = 3;
inline constexpr int kLazorDual = 4;
inline constexpr int kSaw = 5;
inline constexpr int kTriple = 6;
inline constexpr int kEMP = 7;
inline constexpr int kMissile = 8;
inline constexpr int kBig = 9;
inline constexpr int kCount = 10;
inline constexpr int kMaxShipSlots = 8;

/// A stored type the game can use: a kind, or -1.
constexpr bool IsTypeOrNone(int type) {
    return type >= kNone && type < kCount;
}
}  // namespace TurretType
