#include "game/weapons/projectiles/arena_bounds.h"

#include "game/battle/in_game_manager.h"

namespace ArenaBounds {
bool IsOutside(Vector2 p, float xLimit, float yLimit) {
    return p.y >= yLimit || p.y <= -yLimit || p.x >= xLimit || p.x <= -xLimit;
}

bool IsOutside(Vector2 p) {
    InGameManager* manager = InGameManager::Instance;
    if (!manager) return false;
    return IsOutside(p, manager->f_xLimit, manager->f_yLimit);
}
}  // namespace ArenaBounds
