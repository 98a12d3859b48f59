#pragma once
// Trigger physics: overlap detection between enabled colliders, enter events, point queries.
#include <cstdint>

#include "engine/core/math.h"

class Collider;

namespace Physics {
/// One trigger step: finds pairs that began to overlap and delivers their enter events.
void Step();
/// Drops every collider and pair (world reset).
void Reset();
/// The enabled collider under a world point on the given layers (bit mask), topmost first; or null.
Collider* OverlapPoint(Vector2 worldPoint, uint32_t layerMask = 0xFFFFFFFFu);
/// Whether colliders on layers a and b are tested against each other (default: all pairs).
void SetLayerCollision(int a, int b, bool collide);
bool GetLayerCollision(int a, int b);
}  // namespace Physics
