#pragma once
// Fades a whole UI subtree at once: every graphic at or below this object is drawn with its own alpha
// times `alpha` (times any group above). Drawing only: hit tests ignore it.
#include "engine/core/component.h"

class CanvasGroup : public Component {
  public:
    float alpha = 1;  ///< 0..1
};
