#pragma once
// Something a canvas draws: an image or a label. `raycastTarget` makes it catch pointer presses
// (even at alpha 0), which is how a dimmer blocks what it covers.
#include "engine/core/component.h"
#include "engine/core/math.h"

class Graphic : public Component {
  public:
    Color color;
    bool raycastTarget = true;
};
