#pragma once
// Keeps a caption on a turning wheel upright: it rides round with the wheel but always reads level,
// whichever way the wheel has come to rest.
#include "engine/core/component.h"

class UprightCaption : public Component {
  public:
    void LateUpdate() override { transform().SetRotation(0); }
};
