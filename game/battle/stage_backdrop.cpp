/*
 * Colours the main camera's background and shifts far layers along with the camera.
 */
#include "game/battle/stage_backdrop.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

void StageBackdrop::OnEnable() {
    if (Camera::main) Camera::main->backgroundColor = backgroundColor;
}

void ParallaxLayer::LateUpdate() {
    if (!Camera::main) return;
    const Vector3 view = Camera::main->transform().position();
    // With follow 0.5 and the camera at x = 4, the layer sits at x = 2.
    transform().SetPosition({view.x * follow, view.y * follow, 0});
}
