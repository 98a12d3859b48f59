/*
 * Resizes and recolours the wall sprite from the arena's current limits every LateUpdate.
 */
#include "game/battle/arena_wall.h"

#include "game/battle/in_game_manager.h"

void ArenaWall::LateUpdate() {
    const InGameManager* arena = InGameManager::Instance;
    SpriteRenderer* sprite = spr_wall.get();
    if (!arena || !sprite) return;
    const float span = isVertical ? arena->f_yLimit : arena->f_xLimit;
    const float minimum = isVertical ? arena->f_minYLimt : arena->f_minXLimt;
    // Runs from 0 at a limit of 20 to 1 at the minimum: with a minimum of 10, a limit of 15 gives
    // 0.5.
    const float closed = Mathf::Clamp01((20 - span) / (20 - minimum));
    sprite->size = isVertical ? Vector2{f_thickness, 2 * span + f_thickness}
                              : Vector2{2 * span + f_thickness, f_thickness};
    const Color& a = color_open;
    const Color& b = color_closed;
    sprite->color = {Mathf::Lerp(a.r, b.r, closed), Mathf::Lerp(a.g, b.g, closed),
                     Mathf::Lerp(a.b, b.b, closed), Mathf::Lerp(a.a, b.a, closed)};
}
