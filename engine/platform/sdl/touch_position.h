#pragma once
// Where a touch is on the game screen. SDL's renderer rewrites every finger event it sees: the position
// arrives normalised to the renderer's current viewport (the letterboxed game area, clamped to its
// edges), not to the window, so it is read back through that viewport.
#include <SDL.h>

#include "engine/core/math.h"

/// A finger position as SDL delivers it (0..1 across `renderer`'s viewport) → game screen pixels
/// (bottom-left origin, y up).
Vector2 TouchToScreen(SDL_Renderer* renderer, float x, float y);
