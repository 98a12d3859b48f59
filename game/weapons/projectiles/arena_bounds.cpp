/*
 * Compares points with limits that lie symmetrically about the origin. The one-argument test asks
 * BattleState for the limits at each call, so a changed arena counts from the next test on.
 */
#include "game/weapons/projectiles/arena_bounds.h"
#include "game/weapons/battle_state.h"

namespace ArenaBounds {
bool IsOutside(Vector2 p, float xLimit, float yLimit) {
    return p.y >= yLimit || p.y <= -yLimit || p.x >= xLimit || p.x <= -xLimit;
}

Vector3 KeepInside(Vector3 p, float xLimit, float yLimit, float margin) {
    // With limit 20 and margin 0.5, x = 25 becomes 19.5. The margin must not exceed the limit, or
    // the clamp range turns inside out.
    const float xMax = xLimit - margin;
    const float yMax = yLimit - margin;
    return {Mathf::Clamp(p.x, -xMax, xMax), Mathf::Clamp(p.y, -yMax, yMax), 0};
}

bool IsOutside(Vector2 p) {
    const std::optional<Vector2> limits = BattleState::ArenaLimits();
    if (!limits) return false;
    return IsOutside(p, limits->x, limits->y);
}
}  // namespace ArenaBounds
