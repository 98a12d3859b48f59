#pragma once
// The battle's pad under the finger: moves the player's ship, except while an EMP hit stuns it.
#include "engine/core/ref.h"
#include "game/battle/drag_pad.h"

class PlayerMoveManager;

class TouchPad : public DragPad {
  public:
    Ref<PlayerMoveManager> moveTarget;

  protected:
    void TakeTarget() override;
    Transform* MovableTarget() override;
};
