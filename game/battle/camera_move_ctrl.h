#pragma once
// Follows the target with critically damped smoothing; a frame of zero time leaves the camera alone.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class CameraMoveCtrl : public Component {
  public:
    Ref<GameObject> target;
    float smoothTime = 0.7f;
    Vector3 velocity;

    void LateUpdate() override;
};
