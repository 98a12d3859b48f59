#pragma once
// The battle's drag area (the lower two thirds of the screen), driving the ship's pad.
#include "engine/core/ref.h"
#include "game/battle/drag_panel.h"
#include "game/battle/touch_pad.h"

class TouchPannel : public DragPanel {
  public:
    Ref<TouchPad> myTouchPad;

  protected:
    DragPad* Pad() const override { return myTouchPad.get(); }
};
