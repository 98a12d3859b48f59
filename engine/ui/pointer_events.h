#pragma once
// Pointer events: a press goes to the topmost raycast target under the pointer and is handled by
// its nearest ancestor that takes pointer events; drag and release go to the element that took
// the press. Screen positions are pixels with the origin at the bottom-left, y up.
#include "engine/core/math.h"

struct PointerEventData {
    int pointerId = 0;      ///< small stable id: 0 for the mouse / first finger, 1.. for others
    Vector2 position;       ///< screen pixels
    Vector2 pressPosition;  ///< where the press began
    Vector2 delta;          ///< since the previous event of this pointer
};

/// Implemented by components that take pointer events (buttons, scroll views, touch panels).
class IPointerHandler {
  public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    /// Release over the element that took the press.
    virtual void OnPointerClick(const PointerEventData&) {}
};
