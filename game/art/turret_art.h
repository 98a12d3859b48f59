#pragma once
// Procedural sprites of the ten turret kinds (one look per type) and of the player's shots.
#include <string>

namespace TurretArt {
void Register();
std::string TurretName(int turretType);  ///< "turret_<type>"
inline constexpr const char* kShotNormal = "player_shot";
inline constexpr const char* kShotBig = "player_shot_big";
inline constexpr const char* kShotEMP = "player_shot_emp";
inline constexpr const char* kShotMissile = "player_missile";
inline constexpr const char* kMuzzle = "muzzle_flash";
}  // namespace TurretArt
