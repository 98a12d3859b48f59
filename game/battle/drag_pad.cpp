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

Vector3 ScreenToWorldDelta(Vector2 screenDelta) {
    if (!Camera::main) return {screenDelta.x, screenDelta.y, 0};
    return Camera::main->ScreenToWorldVector(screenDelta);
}
}  // namespace

void DragPad::OnPointerDown(const PointerEventData& eventData) {
    if (pointerID != kNoPointer) return;
    pointerID = eventData.pointerId;
    tempEventData = eventData;
    prevTouchWorldPosition = ScreenToWorld(eventData.position);
    prevTouchScreenPosition = eventData.position;
    TakeTarget();
}

void DragPad::OnDrag(const PointerEventData& eventData) {
    if (pointerID == kNoPointer || eventData.pointerId != pointerID) return;
    // The finger's own travel on the screen: the camera's follow between two events is not part of it.
    const Vector3 delta = ScreenToWorldDelta(eventData.position - prevTouchScreenPosition);
    prevTouchScreenPosition = eventData.position;
    prevTouchWorldPosition = ScreenToWorld(eventData.position);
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
    prevTouchScreenPosition = {0, 0};
    tempEventData.reset();
}
