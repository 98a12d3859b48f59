#pragma once
// The pilots' finger for taps: it presses a button once the button has settled (settled_tap.h) and
// lifts the next frame, as a finger would, through the real input queue.
#include "engine/core/math.h"
#include "game/autopilot/settled_tap.h"

class GameObject;

class PilotTap {
  public:
    static constexpr int kPointerId = 0;

    /// Lifts the finger pressed last frame and starts settling anew; false when it was not down.
    bool Lift();
    /// Presses `button` once it is ready to be tapped; true when it pressed.
    bool PressWhenSettled(GameObject& button);
    /// Presses a screen point now.
    void PressAt(Vector2 at);
    /// The next button must hold still from the start again.
    void Restart() { settle_.Restart(); }
    bool isDown() const { return isDown_; }

  private:
    SettledTap settle_;
    Vector2 at_;
    bool isDown_ = false;
};
