#pragma once
// Templates of the demonstration battle: the ship with its triple gun fore and steady laser aft, the
// stationary warm-red enemy ship, the demonstration shot and its pool.
#include "engine/core/game_object.h"

class PoolManager;

namespace IntroTemplates {
/// Pool sizes: a volley is three shots every 0.8 s, each alive well under two seconds.
inline constexpr int kShotPoolSize = 30;
inline constexpr int kExplosionPoolSize = 3;

/// The demonstration ship: hull, an IntroPlayerMove with its two turrets wired.
void Ship(GameObject& root);
void TripleTurret(GameObject& root);
void StayLazorTurret(GameObject& root);
/// A stationary enemy ship with its hit-point bar, built for the intro to show (it builds inactive).
void Enemy(GameObject& root);
void Shot(GameObject& root);
/// Fills the shot pool and the explosion pool (the other pools stay empty in this scene).
void FillPools(PoolManager& pools, GameObject* holder);
}  // namespace IntroTemplates
