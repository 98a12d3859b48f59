#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/ui/event_system.h"

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

float Canvas::scaleFactor() {
    const float sx = static_cast<float>(Screen::width) / Screen::kReferenceWidth;
    const float sy = static_cast<float>(Screen::height) / Screen::kReferenceHeight;
    const float s = std::min(sx, sy);
    return s > 0 ? s : 1.0f;  // a zero-sized window must not turn every layout into NaN
}

Vector2 Canvas::size() {
    const float s = scaleFactor();
    return {static_cast<float>(Screen::width) / s, static_cast<float>(Screen::height) / s};
}

Vector2 Canvas::ScreenToCanvas(Vector2 screen) {
    const Vector2 half{Screen::width / 2.0f, Screen::height / 2.0f};
    return (screen - half) / scaleFactor();
}

Vector2 Canvas::CanvasToScreen(Vector2 canvas) {
    const Vector2 half{Screen::width / 2.0f, Screen::height / 2.0f};
    return canvas * scaleFactor() + half;
}

const std::vector<Canvas*>& Canvas::All() {
    return Registry();
}

void Canvas::InDrawOrder(std::vector<Canvas*>& out) {
    out.assign(Registry().begin(), Registry().end());
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

void Canvas::OnEnable() {
    Registry().push_back(this);
    EventSystem::Install();
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
}
