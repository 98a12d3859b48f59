#pragma once
// Procedural sprites of the enemy side: hulls in a warm family (reds, oranges, magenta), enemy
// shots, explosion particles and the 18 flag pictures. Registered once in the sprite library.
#include <string>

namespace EnemyArt {
inline constexpr int kHullLooks = 3;
/// Registers every enemy sprite (safe to call more than once).
void Register();
std::string HullName(int look);      ///< "enemy_hull_<n>"
std::string FlagName(int flagIndex); ///< "flag_<n>"
inline constexpr const char* kShotNormal = "enemy_shot";
inline constexpr const char* kShotBig = "enemy_shot_big";
inline constexpr const char* kShotEMP = "enemy_shot_emp";
inline constexpr const char* kShotMissile = "enemy_missile";
inline constexpr const char* kSpark = "spark";
inline constexpr const char* kBar = "hp_bar";
}  // namespace EnemyArt
