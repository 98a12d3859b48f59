#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/screen.h"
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
    // A stable insertion sort: a handful of canvases, and unlike std::stable_sort it never takes a
    // temporary buffer from the heap (this runs for every press and every frame's draw list).
    for (std::size_t i = 1; i < out.size(); ++i) {
        Canvas* c = out[i];
        std::size_t j = i;
        for (; j > 0 && out[j - 1]->sortingOrder > c->sortingOrder; --j) out[j] = out[j - 1];
        out[j] = c;
    }
}

void Canvas::OnEnable() {
    Registry().push_back(this);
    EventSystem::Install();
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
}
