#pragma once
// The playing field's bounds, given as half-extents by the scene (the battle's shrinking arena, the
// intro's screen): the test shared by every projectile, outside when on or beyond a limit, and the
// clamp that keeps a ship inside them.
#include "engine/core/math.h"

namespace ArenaBounds {
/// True when `p` is on or beyond the battle manager's current limits (false without a manager).
bool IsOutside(Vector2 p);
bool IsOutside(Vector2 p, float xLimit, float yLimit);
/// `p` moved at least `margin` inside the limits, with z = 0.
Vector3 KeepInside(Vector3 p, float xLimit, float yLimit, float margin);
}  // namespace ArenaBounds
