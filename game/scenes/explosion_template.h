#pragma once
// The explosion shown where a ship is destroyed: a fireball of particles with a flash, a shockwave
// ring and debris sparks (ExplosionFx), `scale` times the size of an enemy's.
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace ExplosionTemplate {
/// Builds the explosion on `root`; with `returnToPool`, it deactivates itself once it has played.
void Build(GameObject& root, float scale, Color warm, bool returnToPool);
}  // namespace ExplosionTemplate
