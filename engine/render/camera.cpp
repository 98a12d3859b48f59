/*
 * Maps between screen pixels and world units around the camera's position. One helper derives the
 * scale from the current screen height on each call, so nothing goes stale after a resize or zoom.
 */
#include "engine/render/camera.h"

#include "engine/core/screen.h"

namespace {
// A size of 5 on a screen 1080 pixels high gives 108. A size of zero or less gives 1 instead of a
// division by zero.
float PixelsPerUnit(float orthographicSize) {
    return orthographicSize > 0 ? static_cast<float>(Screen::height) / (2 * orthographicSize) : 1.0f;
}
}  // namespace

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
    const float ppu = PixelsPerUnit(orthographicSize);
    const Vector3 centre = transform().position();
    return {centre.x + (screen.x - Screen::width * 0.5f) / ppu,
            centre.y + (screen.y - Screen::height * 0.5f) / ppu, 0};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    const float ppu = PixelsPerUnit(orthographicSize);
    const Vector3 centre = transform().position();
    return {Screen::width * 0.5f + (world.x - centre.x) * ppu,
            Screen::height * 0.5f + (world.y - centre.y) * ppu};
}

Vector3 Camera::ScreenToWorldVector(Vector2 screenDelta) const {
    const float ppu = PixelsPerUnit(orthographicSize);
    return {screenDelta.x / ppu, screenDelta.y / ppu, 0};
}

Vector2 Camera::HalfExtents() const {
    const float ppu = PixelsPerUnit(orthographicSize);
    return {Screen::width * 0.5f / ppu, Screen::height * 0.5f / ppu};
}

void Camera::OnEnable() {
    main = this;
}

void Camera::OnDisable() {
    // A camera enabled later has already replaced this one, and must stay.
    if (main == this) main = nullptr;
}
