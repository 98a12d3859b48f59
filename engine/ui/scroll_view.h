#pragma once
// Vertical scrolling of a content child with clamping and inertia.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

class ScrollView : public Component, public IPointerHandler {
public:
    Ref<RectTransform> content;
    float contentHeight = 0;  ///< settable height of the content
    float decelerationRate = 0.135f;
    float dragThreshold = 12;  ///< canvas units before a press on a child button becomes a scroll

    void OnPointerDown(const PointerEventData&) override;
    void OnDrag(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void LateUpdate() override;
    float velocity = 0;
    bool dragging = false;
};
