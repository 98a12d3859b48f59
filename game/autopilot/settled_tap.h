#pragma once
// Tells the pilots when a button has popped in and stopped moving, and where a finger would touch it.
#include "engine/core/math.h"

class GameObject;

class SettledTap {
  public:
    static constexpr int kSettleFrames = 10;  ///< frames a button must hold still before the tap
    static constexpr float kStill = 0.5f;     ///< canvas units of movement that still count as still

    /// Call once per frame with the button to tap; true (with its centre in screen pixels in `at`)
    /// once it is active, interactable, at full size and has held still for kSettleFrames frames.
    bool Ready(GameObject& button, Vector2& at);
    void Restart() { settledFrames_ = 0; }

  private:
    Vector2 lastCentre_;
    Vector2 lastSize_;
    int settledFrames_ = 0;
};
