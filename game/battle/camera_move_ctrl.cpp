#include "game/battle/camera_move_ctrl.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/camera.h"

void CameraMoveCtrl::LateUpdate() {
    // The smoothing divides by the frame time: a paused frame must leave camera and velocity alone.
    if (!target || Time::deltaTime <= 0) return;
    const Vector3 desired = target->transform.TransformPoint({0, 0, -10});
    Vector3 next = Mathf::SmoothDamp(transform().position(), desired, velocity, smoothTime, Time::deltaTime);
    if (!view) view = gameObject->GetComponentInChildren<Camera>();  // built after the follow
    if (const Camera* camera = view.get()) next = KeepInView(next, target->transform.position(), *camera);
    transform().SetPosition(next);
}

Vector3 CameraMoveCtrl::KeepInView(Vector3 cameraAt, Vector3 targetAt, const Camera& view) {
    const Vector2 half = view.HalfExtents();
    const float margin = 2 * std::min(half.x, half.y) * kMarginOfShortSide;
    // The drawing camera sits at the follow's centre here: the shake's offset is on only while drawing.
    const float reachX = std::max(0.0f, half.x - margin), reachY = std::max(0.0f, half.y - margin);
    cameraAt.x = std::clamp(cameraAt.x, targetAt.x - reachX, targetAt.x + reachX);
    cameraAt.y = std::clamp(cameraAt.y, targetAt.y - reachY, targetAt.y + reachY);
    return cameraAt;
}
