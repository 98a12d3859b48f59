/*
 * Queues a Down event at a settled button's centre, then an Up on the next Lift.
 */
#include "game/autopilot/pilot_tap.h"

#include "engine/ui/input.h"

bool PilotTap::Lift() {
    if (!isDown_) return false;
    // Reuses the pressed point, so a button that moved meanwhile does not shift the release.
    Input::Push({PointerPhase::Up, kPointerId, at_});
    isDown_ = false;
    settle_.Restart();
    return true;
}

bool PilotTap::PressWhenSettled(GameObject& button) {
    Vector2 at;
    if (!settle_.Ready(button, at)) return false;
    PressAt(at);
    return true;
}

void PilotTap::PressAt(Vector2 at) {
    at_ = at;
    Input::Push({PointerPhase::Down, kPointerId, at_});
    isDown_ = true;
}
