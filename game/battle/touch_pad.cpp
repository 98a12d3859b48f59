#include "game/battle/touch_pad.h"

#include "engine/render/camera.h"
#include "game/battle/player_move_manager.h"

namespace {
Vector3 ScreenToWorld(Vector2 screen) {
    if (!Camera::main) return {screen.x, screen.y, 0};
    Vector3 world = Camera::main->ScreenToWorldPoint(screen);
    world.z = 0;
    return world;
}
}  // namespace

void TouchPad::OnPointerDown(const PointerEventData& eventData) {
    if (pointerID != kNoPointer) return;
    pointerID = eventData.pointerId;
    tempEventData = eventData;
    prevTouchWorldPosition = ScreenToWorld(eventData.position);
    moveTarget = PlayerMoveManager::Instance;
}

void TouchPad::OnDrag(const PointerEventData& eventData) {
    if (pointerID == kNoPointer || eventData.pointerId != pointerID) return;
    // Converted with the camera where it is now: its own follow motion is part of the delta.
    const Vector3 now = ScreenToWorld(eventData.position);
    const Vector3 delta = now - prevTouchWorldPosition;
    prevTouchWorldPosition = now;
    PlayerMoveManager* ship = moveTarget.get();
    if (ship && !ship->isEMPHitted) {
        Transform& t = ship->transform();
        t.SetPosition(t.position() + delta * moveSpeed);
    }
}

void TouchPad::OnPointerUp(const PointerEventData& eventData) {
    if (pointerID == kNoPointer || eventData.pointerId != pointerID) return;
    ResetFinger();
}

void TouchPad::OnDisable() { ResetFinger(); }

void TouchPad::ResetFinger() {
    pointerID = kNoPointer;
    prevTouchWorldPosition = {0, 0, 0};
    tempEventData.reset();
}
