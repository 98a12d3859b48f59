#pragma once
// The arena test shared by every projectile: outside when on or beyond a limit.
#include "engine/core/math.h"

namespace ArenaBounds {
/// True when `p` is on or beyond the battle manager's current limits (false without a manager).
bool IsOutside(Vector2 p);
bool IsOutside(Vector2 p, float xLimit, float yLimit);
}  // namespace ArenaBounds
