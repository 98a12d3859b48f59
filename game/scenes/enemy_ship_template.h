#pragma once
// Enemy ship templates: hull art, "Enemy" tag and hit circle, EnemyStatus with its bar, flag spot
// and name label, EnemyMoveAuto and an EnemyTurretSpawner with one to three turret slots.
#include "engine/core/game_object.h"

class EnemyManager;

namespace EnemyShipTemplate {
// One to three slots per ship: every enemy shot can reach the player, and nine ships with more guns
// each wipe out a new player in seconds (tools/balance measures this).
inline constexpr int kMinSlots = 1;
inline constexpr int kMaxSlots = 3;
/// An enemy ship with `slots` (clamped to kMinSlots..kMaxSlots) turret spots, built inactive for the roster.
void Build(GameObject& root, int slots);
/// The roster's ship for index `i`: slot count and hull look vary with the index.
Template ForIndex(int i);
/// A flag picture for flag index 0..17.
Template Flag(int flagIndex);
/// Builds the roster's ships under `parent` (null: top-level, as the battle keeps them, since their
/// turrets take the topmost object as the ship) at the tuned start positions and fills a roster's
/// `go_enemy`, `go_turret` and `go_flag`; returns the number of ships.
int BuildRoster(EnemyManager& roster, GameObject* parent);
}  // namespace EnemyShipTemplate
