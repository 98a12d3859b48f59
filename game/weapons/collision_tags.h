#pragma once
// Collision tags through which every weapon meets its targets. A player weapon's tag names its
// ship slot; the struck enemy looks up the slot's damage when the hit happens.
#include <string>
#include <string_view>

namespace Tags {
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kPlayerMissilePrefix = "PlayerMissile";  ///< + slot 0..7
inline constexpr std::string_view kPlayerAssist = "PlayerAssist";
inline constexpr std::string_view kEMP = "EMP";
inline constexpr std::string_view kEnemyEMP = "EnemyEMP";
inline constexpr std::string_view kEnemyMissile = "EnemyMissile";

/// "PlayerMissile" followed by the slot in decimal.
std::string PlayerMissile(int slot);
/// The slot named by a "PlayerMissile0".."PlayerMissile7" tag, or -1 for any other tag.
int PlayerMissileSlot(std::string_view tag);
}  // namespace Tags
