#pragma once
// Vertical scrolling of a content child with clamping and inertia. The content is expected to be
// anchored to the top of the view (pivot at its top edge): its anchored y is the scroll offset,
// 0 showing the top and maxScroll() showing the bottom. Scrolling runs on unscaled time so lists
// in a paused menu still move.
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
    void OnDisable() override;

    /// Sets the content's height (and the content rectangle's) and clamps the offset to it.
    void SetContentHeight(float height);
    /// Visible height of the view, canvas units.
    float viewportHeight() const;
    float maxScroll() const;
    float scrollOffset() const;
    void SetScrollOffset(float offset);

    float velocity = 0;  ///< canvas units per second, positive moves the content up
    bool dragging = false;

  private:
    float dragSinceLastFrame_ = 0;
    float dragStartOffset_ = 0;
    float dragStartY_ = 0;
};
