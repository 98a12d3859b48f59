#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace {
constexpr float kStopSpeed = 1;             // canvas units per second below which inertia ends
constexpr float kVelocitySmoothing = 0.8f;  // weight of the newest frame in the drag speed
}  // namespace

float ScrollView::viewportHeight() const {
    const RectTransform* rt = gameObject->GetComponent<RectTransform>();
    return rt ? rt->size().y : 0;
}

float ScrollView::maxScroll() const {
    // The settable height wins; without one the content rectangle's own height counts.
    const float h = contentHeight > 0 || !content ? contentHeight : content->size().y;
    return std::max(0.0f, h - viewportHeight());
}

float ScrollView::scrollOffset() const {
    return content ? content->anchoredPosition.y : 0;
}

void ScrollView::SetScrollOffset(float offset) {
    if (!content) return;
    content->anchoredPosition.y = Mathf::Clamp(offset, 0, maxScroll());
}

void ScrollView::SetContentHeight(float height) {
    contentHeight = height;
    if (content) content->SetSize({content->size().x, height});
    SetScrollOffset(scrollOffset());
}

void ScrollView::OnPointerDown(const PointerEventData& e) {
    dragging = true;
    velocity = 0;
    dragSinceLastFrame_ = 0;
    // Measured from where the press began, so a drag taken over from a child button loses nothing
    // and the content point under the finger stays under it (until an end is reached).
    dragStartOffset_ = scrollOffset();
    dragStartY_ = e.pressPosition.y;
}

void ScrollView::OnDrag(const PointerEventData& e) {
    if (!dragging || !content) return;
    const float before = scrollOffset();
    SetScrollOffset(dragStartOffset_ + (e.position.y - dragStartY_) / Canvas::scaleFactor());
    dragSinceLastFrame_ += scrollOffset() - before;
}

void ScrollView::OnPointerUp(const PointerEventData&) {
    dragging = false;
}

void ScrollView::LateUpdate() {
    const float dt = Time::unscaledDeltaTime;
    if (dragging) {
        if (dt > 0) velocity = Mathf::Lerp(velocity, dragSinceLastFrame_ / dt, kVelocitySmoothing);
        dragSinceLastFrame_ = 0;
        return;
    }
    if (velocity == 0 || dt <= 0 || !content) return;
    const float target = scrollOffset() + velocity * dt;
    SetScrollOffset(target);
    // Hitting either end stops the glide instead of pressing against it.
    if (scrollOffset() != target) velocity = 0;
    velocity *= std::pow(decelerationRate, dt);
    if (std::fabs(velocity) < kStopSpeed) velocity = 0;
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = 0;
}
