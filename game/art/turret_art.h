#pragma once
// Procedural sprites of the ten turret kinds (one look per type, white and light so a tint can
// colour them for either side) and of the player's shots in cyan and white.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/art/art_register.h"

class Painter;

namespace TurretArt {
std::string TurretName(int turretType);  ///< "turret_<type>"
inline constexpr const char* kShotNormal = "player_shot";
inline constexpr const char* kShotBig = "player_shot_big";
inline constexpr const char* kShotEMP = "player_shot_emp";
inline constexpr const char* kShotMissile = "player_missile";
inline constexpr const char* kMuzzle = "muzzle_flash";
inline constexpr const char* kSawBlade = "saw_blade";
inline constexpr const char* kBeam = "turret_beam";             ///< pivot at its base
inline constexpr const char* kEnemyBeam = "turret_beam_enemy";  ///< the same beam in the enemies' red

/// Draws turret `turretType` in its 96-unit square (base centre at (48, 40), barrels up) with
/// `painter`'s transform, so other pictures (the hangar's previews) reuse the battle's look.
void DrawTurret(Painter& painter, int turretType);
/// The saw's blade: a twelve-toothed star with a hole, white.
void DrawSawBlade(Painter& painter, Vector2 centre, float radius);

std::vector<ArtSprite> Sprites();
void Register();
}  // namespace TurretArt
