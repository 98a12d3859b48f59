#include "game/battle/camera_move_ctrl.h"

#include "engine/core/time.h"

void CameraMoveCtrl::LateUpdate() {
    // The smoothing divides by the frame time: a paused frame must leave camera and velocity alone.
    if (!target || Time::deltaTime <= 0) return;
    const Vector3 desired = target->transform.TransformPoint({0, 0, -10});
    transform().SetPosition(
        Mathf::SmoothDamp(transform().position(), desired, velocity, smoothTime, Time::deltaTime));
}
