#pragma once
// A trackpad under one finger: each drag moves a target by the finger's displacement on the screen,
// converted to world units at the main camera's scale, times `moveSpeed`. Where the camera stands plays
// no part, so a camera that follows the target never feeds back into the steering. Which object moves,
// and when it may, is the subclass's.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"

class DragPad : public Component {
  public:
    static constexpr int kNoPointer = -99;

    int pointerID = kNoPointer;
    Vector3 prevTouchWorldPosition;   ///< the finger's world point at the last event (z = 0)
    Vector2 prevTouchScreenPosition;  ///< the finger's screen point at the last event
    std::optional<PointerEventData> tempEventData;
    float moveSpeed = 1.2f;

    void OnPointerDown(const PointerEventData& eventData);
    void OnDrag(const PointerEventData& eventData);
    void OnPointerUp(const PointerEventData& eventData);

    void OnDisable() override;  ///< hiding the pad drops the finger

  protected:
    /// Chooses the object to move when a finger goes down.
    virtual void TakeTarget() = 0;
    /// The transform a drag moves now; null when there is none or it may not move.
    virtual Transform* MovableTarget() = 0;

  private:
    void ResetFinger();
};
