#pragma once
// Templates of the player's turrets (in turret type order) and of every projectile and explosion.
#include <array>
#include <string_view>

#include "engine/core/game_object.h"
#include "game/saved/turret_type.h"
#include "game/scenes/template_kit.h"

class ParticleSystem;
class PoolManager;

namespace WeaponTemplates {
/// How the player's turrets are drawn: 0.6 units square, parts placed by art pixel, flashes above shots.
inline constexpr TemplateKit::TurretFrame kPlayerTurretFrame{0.6f, 0.12f, 9};
/// The burst a player's shot plays where it hits, under `root`.
ParticleSystem* PlayerShotHitEffect(GameObject& root);
/// The body of a shot: a child "Body" drawing `sprite` at `size` above the ships.
GameObject* ShotBody(GameObject& root, std::string_view sprite, Vector2 size);

// Player turrets, one per type 0..9. Each carries a TurretIndex and its weapon class; the beam and
// saw kinds carry their art and muzzle points only, their behaviour comes with those weapons.
void PlayerTurret0(GameObject& root);          // 0 single gun
void PlayerTurretDual(GameObject& root);       // 1 twin gun
void PlayerTurretLazor(GameObject& root);      // 2 laser
void PlayerTurretStayLazor(GameObject& root);  // 3 steady laser
void PlayerTurretLazorDual(GameObject& root);  // 4 twin laser
void PlayerTurretSaw(GameObject& root);        // 5 saw
void PlayerTurretTriple(GameObject& root);     // 6 triple gun
void PlayerTurretEMP(GameObject& root);        // 7 EMP gun
void PlayerTurretMissile(GameObject& root);    // 8 missile launcher
void PlayerTurretBIG(GameObject& root);        // 9 heavy gun
/// The ten player turret templates in type order.
std::array<Template, TurretType::kCount> PlayerTurrets();

// Projectiles and explosions held by the pools.
void PlayerMissileNormal(GameObject& root);
void PlayerMissileBig(GameObject& root);
void PlayerMissileEMP(GameObject& root);
void PlayerMissileMissile(GameObject& root);
void EnemyMissileNormal(GameObject& root);
void EnemyMissileBig(GameObject& root);
void EnemyMissileEMP(GameObject& root);
void EnemyMissileMissile(GameObject& root);
void EnemyDestroyExplosion(GameObject& root);
/// A projectile that grows on the player's hull before flying.
void PlayerBulletMissile(GameObject& root);

/// Fills every pool of `pools` with copies under `holder` (kept at the world origin), sized by the
/// weapon tuning.
void FillPools(PoolManager& pools, GameObject* holder);
}  // namespace WeaponTemplates
