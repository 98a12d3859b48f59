#pragma once
// The colliders' side of the trigger world: joining and leaving it. Only colliders call these.
#include <cstddef>

class Collider;

namespace Physics::Registry {
void Add(Collider& collider);
/// Makes room for `colliders` joined at once (every collider in existence), so that switching pooled
/// colliders on mid-battle grows no buffer.
void Reserve(std::size_t colliders);
/// Leaves the trigger world and drops the collider's current pairs.
void Remove(Collider& collider);
}  // namespace Physics::Registry
