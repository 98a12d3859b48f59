#include "game/battle/drag_pad.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace {
Vector3 ScreenToWorld(Vector2 screen) {
    if (!Camera::main) return {screen.x, screen.y, 0};
    Vector3 world = Camera::main->ScreenToWorldPoint(screen);
    world.z = 0;
    return world;
}
}  // namespace

void DragPad::OnPointerDown(const PointerEventData& eventData) {
    if (pointerID != kNoPointer) return;
    pointerID = eventData.pointerId;
    tempEventData = eventData;
    prevTouchWorldPosition = ScreenToWorld(eventData.position);
    TakeTarget();
}

void DragPad::OnDrag(const PointerEventData& eventData) {
    if (pointerID == kNoPointer || eventData.pointerId != pointerID) return;
    // Converted with the camera where it is now: its own follow motion is part of the delta.
    const Vector3 now = ScreenToWorld(eventData.position);
    const Vector3 delta = now - prevTouchWorldPosition;
    prevTouchWorldPosition = now;
    // A target that may not move loses this step rather than storing it.
    if (Transform* t = MovableTarget()) t->SetPosition(t->position() + delta * moveSpeed);
}

void DragPad::OnPointerUp(const PointerEventData& eventData) {
    if (pointerID == kNoPointer || eventData.pointerId != pointerID) return;
    ResetFinger();
}

void DragPad::OnDisable() {
    ResetFinger();
}

void DragPad::ResetFinger() {
    pointerID = kNoPointer;
    prevTouchWorldPosition = {0, 0, 0};
    tempEventData.reset();
}
