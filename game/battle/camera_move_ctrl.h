#pragma once
// Follows the target with critically damped smoothing, bounded so that the target always stays inside
// the visible area with a margin of an eighth of its short side, whatever the screen's aspect; a frame
// of zero time leaves the camera alone.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class Camera;

class CameraMoveCtrl : public Component {
  public:
    static constexpr float kMarginOfShortSide = 1.0f / 8;

    Ref<GameObject> target;
    float smoothTime = 0.7f;
    Vector3 velocity;
    Ref<Camera> view;  ///< the camera whose visible area bounds the follow; empty: the first one on or below
                       ///< this object

    void LateUpdate() override;

    /// `cameraAt` moved, if needed, so that `targetAt` lies inside `view`'s area less the margin.
    static Vector3 KeepInView(Vector3 cameraAt, Vector3 targetAt, const Camera& view);
};
