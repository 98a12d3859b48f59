#pragma once
// A short shake of the battle view. It lives on its own object under the following camera and
// holds the camera that draws, so the follow never sees it. The offset is put on just before the
// frame is drawn and taken off at the frame's end: between frames the drawing camera sits exactly
// where the follow left it, so a finger's drag is converted as if nothing shook.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"

class CameraShake : public Component {
  public:
    /// Shakes the drawing camera by up to `strength` world units for `seconds`, fading out; a
    /// stronger shake already running is kept. Nothing happens under reduced motion or without
    /// a shaking camera.
    static void Kick(float strength, float seconds);

    /// The shake now under way, in world units (zero when still).
    float strength() const { return strength_; }

    void Begin(float strength, float seconds);
    void LateUpdate() override;

  private:
    Routine Settle();
    float strength_ = 0, seconds_ = 0, left_ = 0;
};
