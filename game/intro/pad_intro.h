#pragma once
// The intro's pad under the finger: moves the demonstration ship. Nothing stuns it in this scene, so
// every drag moves it; the ship's own clamp keeps it on screen.
#include "engine/core/ref.h"
#include "game/battle/drag_pad.h"

class IntroPlayerMove;

class PadIntro : public DragPad {
  public:
    Ref<IntroPlayerMove> moveTarget;

  protected:
    void TakeTarget() override;
    Transform* MovableTarget() override;
};
