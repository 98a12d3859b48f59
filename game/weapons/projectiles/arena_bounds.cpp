/*
 * The field is a rectangle centred on the origin, so one positive limit per axis serves both of
 * its sides.
 */
#include "game/weapons/projectiles/arena_bounds.h"

#include "game/battle/in_game_manager.h"

namespace ArenaBounds {
bool IsOutside(Vector2 p, float xLimit, float yLimit) {
    return p.y >= yLimit || p.y <= -yLimit || p.x >= xLimit || p.x <= -xLimit;
}

Vector3 KeepInside(Vector3 p, float xLimit, float yLimit, float margin) {
    // With limit 5 and margin 0.5, x = 7 comes back as 4.5. The margin must stay below the limit,
    // or the clamp's range turns inside out.
    const float xMax = xLimit - margin;
    const float yMax = yLimit - margin;
    return {Mathf::Clamp(p.x, -xMax, xMax), Mathf::Clamp(p.y, -yMax, yMax), 0};
}

bool IsOutside(Vector2 p) {
    InGameManager* manager = InGameManager::Instance;
    if (!manager) return false;
    return IsOutside(p, manager->f_xLimit, manager->f_yLimit);
}
}  // namespace ArenaBounds
