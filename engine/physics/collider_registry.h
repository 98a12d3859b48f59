#pragma once
// The colliders' side of the trigger world: joining and leaving it. Only colliders call these.
class Collider;

namespace Physics::Registry {
void Add(Collider& collider);
/// Leaves the trigger world and drops the collider's current pairs.
void Remove(Collider& collider);
}  // namespace Physics::Registry
