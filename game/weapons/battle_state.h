#pragma once
// What the weapons read of the battle that runs them, and the two ways they reach the player's ship:
// whether a battle is up and its countdown over, the arena's limits, the ships and the stage. The
// battle defines these (game/battle/battle_state.cpp); the weapons include only this header, so both
// sides' rules sit below the battle and the intro that use them. Outside a battle every answer is
// "none": no ship, no limits, not started.
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace BattleState {
/// A battle scene is up (its root manager lives).
bool Running();
/// A battle is running and its countdown is over.
bool Started();
/// The arena's current half-extents while a battle runs.
std::optional<Vector2> ArenaLimits();
/// The stage the battle plays (as stored).
int SelectedStage();

/// The player's ship while it exists, and the hull its attached shots ride on (the ship when it has
/// none).
GameObject* PlayerShip();
GameObject* PlayerHull();
/// An enemy weapon's hit on the player's ship: its loss of hit points and, at zero, its death.
void HitPlayer(float damage);
/// An EMP's hit on the player's ship: the stun.
void StunPlayer();

/// The enemy ships in roster order while a battle runs (nullptr outside one).
const std::vector<Ref<GameObject>>* EnemyRoster();
/// A hit on an enemy ship, charged as the ship's status charges any other.
void HitEnemyShip(GameObject& ship, float damage);
/// How near the player's ship an enemy must be for a player's hit on it to count.
float EnemyDamageReach();
}  // namespace BattleState
