#pragma once
// The intro's drag area (the whole screen), driving the demonstration ship's pad.
#include "engine/core/ref.h"
#include "game/battle/drag_panel.h"
#include "game/intro/pad_intro.h"

class PannelIntro : public DragPanel {
  public:
    Ref<PadIntro> myTouchPad;

  protected:
    DragPad* Pad() const override { return myTouchPad.get(); }
};
