#pragma once
// The turret kinds, by the type index every table, template array and saved value follows (-1 = none or
// sold), and the ship's eight slots (0..7), which the slot keys and the "PlayerMissile" tags also number.
// Code that tells kinds apart switches over TurretKind with no default, so that a new kind stops the
// build at every place that must learn it; stored and parsed values stay integers and become a kind
// through KindOf, where they come in.
#include <optional>

enum class TurretKind : int {
    Single,
    Dual,
    Lazor,
    StayLazor,
    LazorDual,
    Saw,
    Triple,
    EMP,
    Missile,
    Big,
};

namespace TurretType {
/// The last kind: a new kind goes after it and takes its place here.
inline constexpr TurretKind kLastKind = TurretKind::Big;

inline constexpr int kNone = -1;
inline constexpr int kSingle = static_cast<int>(TurretKind::Single);
inline constexpr int kDual = static_cast<int>(TurretKind::Dual);
inline constexpr int kLazor = static_cast<int>(TurretKind::Lazor);
inline constexpr int kStayLazor = static_cast<int>(TurretKind::StayLazor);
inline constexpr int kLazorDual = static_cast<int>(TurretKind::LazorDual);
inline constexpr int kSaw = static_cast<int>(TurretKind::Saw);
inline constexpr int kTriple = static_cast<int>(TurretKind::Triple);
inline constexpr int kEMP = static_cast<int>(TurretKind::EMP);
inline constexpr int kMissile = static_cast<int>(TurretKind::Missile);
inline constexpr int kBig = static_cast<int>(TurretKind::Big);
inline constexpr int kCount = static_cast<int>(kLastKind) + 1;
inline constexpr int kMaxShipSlots = 8;

/// A stored type the game can use: a kind, or -1.
constexpr bool IsTypeOrNone(int type) {
    return type >= kNone && type < kCount;
}

/// The kind a stored or parsed type names; nothing for -1 and for any number that names no kind.
constexpr std::optional<TurretKind> KindOf(int type) {
    if (type < 0 || type >= kCount) return std::nullopt;
    return static_cast<TurretKind>(type);
}

constexpr int Index(TurretKind kind) {
    return static_cast<int>(kind);
}
}  // namespace TurretType
