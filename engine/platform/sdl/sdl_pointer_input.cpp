/*
 * Turns SDL mouse and finger events into the game's pointer events and carries out a host's change
 * between active and inactive. A position is first converted to game screen pixels, then the
 * caller's PointerTracker decides whether a pointer event results, and that event goes to Input.
 * Both functions work on the same tracker, so the pointers pressed through the first are the ones
 * the second lets go of.
 */
#include "engine/platform/sdl/sdl_pointer_input.h"

#include <algorithm>

#include "engine/audio/audio_output.h"
#include "engine/core/screen.h"
#include "engine/platform/sdl/touch_position.h"
#include "engine/platform/services.h"
#include "engine/render/letterbox.h"
#include "engine/ui/input.h"

namespace {
// Mouse positions are in window points: to output pixels, then to the game screen.
Vector2 MouseToScreen(SDL_Window* window, SDL_Renderer* renderer, float x, float y) {
    int windowW = 1, windowH = 1, outputW = 1, outputH = 1;
    SDL_GetWindowSize(window, &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer, &outputW, &outputH);
    // On a high-density display the output has more pixels than the window has points: at 400
    // points and 800 pixels wide, x = 100 becomes 100 * 800 / 400 = 200. The max keeps a window of
    // size zero from dividing by zero.
    return WindowToScreen({x * outputW / std::max(windowW, 1), y * outputH / std::max(windowH, 1)},
                          Letterbox(outputW, outputH, Screen::kReferenceWidth, Screen::kReferenceHeight));
}
}  // namespace

bool PushPointerEvent(const SDL_Event& e, SDL_Window* window, SDL_Renderer* renderer,
                      PointerTracker& pointers) {
    RawPointerEvent event;
    bool made = false;
    switch (e.type) {
        // Touches and the mouse are separate pointers: SDL's mouse events made from touches are skipped.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons and mouse copies of touches count as handled, so the host does not
            // look at them again, but the tracker is not told.
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) return true;
            {
                const Vector2 at = MouseToScreen(window, renderer, e.button.x, e.button.y);
                made = e.type == SDL_MOUSEBUTTONDOWN ? pointers.Down(PointerTracker::kMouse, at, event)
                                                     : pointers.Up(PointerTracker::kMouse, at, event);
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            made = pointers.Move(PointerTracker::kMouse,
                                 MouseToScreen(window, renderer, e.motion.x, e.motion.y), event);
            break;
        case SDL_FINGERDOWN:
            made =
                pointers.Down(e.tfinger.fingerId, TouchToScreen(renderer, e.tfinger.x, e.tfinger.y), event);
            break;
        case SDL_FINGERMOTION:
            made =
                pointers.Move(e.tfinger.fingerId, TouchToScreen(renderer, e.tfinger.x, e.tfinger.y), event);
            break;
        case SDL_FINGERUP:
            made = pointers.Up(e.tfinger.fingerId, TouchToScreen(renderer, e.tfinger.x, e.tfinger.y), event);
            break;
        default:
            return false;
    }
    // The tracker may make nothing of an event; `event` is then not pushed, yet the SDL event
    // still counts as handled.
    if (made) Input::Push(event);
    return true;
}

void ApplyActiveChange(bool wasActive, bool active, PointerTracker& pointers,
                       std::vector<RawPointerEvent>& scratch) {
    // Acts on a change of state alone, so a host may call this after each focus or visibility
    // event. The held pointers are released before the focus-loss subscribers run.
    if (wasActive && !active) {
        scratch.clear();
        pointers.ReleaseAll(scratch);
        for (const RawPointerEvent& e : scratch) Input::Push(e);
        AudioOutput::SetPaused(true);
        Platform::NotifyFocusLost();
    } else if (!wasActive && active) {
        AudioOutput::SetPaused(false);
    }
}
