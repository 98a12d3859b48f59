#pragma once
// What every SDL host does with pointers: mouse and finger events become the game's pointer events, and
// a host that stops being active lets go of every held pointer. Shared by the desktop and browser hosts.
#include <SDL.h>

#include <vector>

#include "engine/platform/pointer_tracker.h"

/// Pushes the pointer event that SDL's mouse or finger event `e` makes, if any; true when `e` was a
/// mouse or finger event (handled, whether or not it made a pointer event).
bool PushPointerEvent(const SDL_Event& e, SDL_Window* window, SDL_Renderer* renderer,
                      PointerTracker& pointers);

/// On the change from active to inactive: every held pointer ends with an up, audio pauses and the game
/// hears of the focus loss; back to active: audio resumes. `scratch` keeps its capacity between calls.
void ApplyActiveChange(bool wasActive, bool active, PointerTracker& pointers,
                       std::vector<RawPointerEvent>& scratch);
