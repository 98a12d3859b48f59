#pragma once
// Enemy ship templates: hull art, "Enemy" tag and hit circle, EnemyStatus with its bar, flag spot
// and name label, EnemyMoveAuto and an EnemyTurretSpawner with two to four turret slots.
#include "engine/core/game_object.h"

class EnemyManager;

namespace EnemyShipTemplate {
// Four to six slots per ship: enough fire that a battle is a fight, few enough that a pilot who keeps
// its distance can close in and score.
inline constexpr int kMinSlots = 4;
inline constexpr int kMaxSlots = 6;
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
