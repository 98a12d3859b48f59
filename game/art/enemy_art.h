#pragma once
// Procedural sprites of the enemy side: hulls in a warm family (reds, oranges, magenta), enemy
// shots, explosion sparks, the hit-point bar pieces and the 18 flag pictures.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/art/art_register.h"

namespace EnemyArt {
inline constexpr int kHullLooks = 3;
inline constexpr int kFlagCount = 18;
/// The hull's main colour of each look: red, orange, magenta.
Color HullColor(int look);
std::string HullName(int look);       ///< "enemy_hull_<n>"
std::string HullFlashName(int look);  ///< the hull's white silhouette, "enemy_hull_<n>_flash"
std::string FlagName(int flagIndex);  ///< "flag_<n>"
inline constexpr const char* kShotNormal = "enemy_shot";
inline constexpr const char* kShotBig = "enemy_shot_big";
inline constexpr const char* kShotEMP = "enemy_shot_emp";
inline constexpr const char* kShotMissile = "enemy_missile";
inline constexpr const char* kSpark = "spark";
inline constexpr const char* kBar = "hp_bar";           ///< white, pivot at its left end
inline constexpr const char* kBarFlash = "hp_bar_end";  ///< white, pivot at its right end

/// Draws every enemy sprite.
std::vector<ArtSprite> Sprites();
/// Adds them to the sprite library when the game has one (once; later calls do nothing).
void Register();
}  // namespace EnemyArt
