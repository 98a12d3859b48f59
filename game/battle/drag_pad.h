#pragma once
// A trackpad under one finger: each drag moves a target by the finger's world displacement times
// `moveSpeed`. The delta of each drag is the difference of two screen-to-world conversions made with
// the main camera where it is at each event. Which object moves, and when it may, is the subclass's.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"

class DragPad : public Component {
  public:
    static constexpr int kNoPointer = -99;

    int pointerID = kNoPointer;
    Vector3 prevTouchWorldPosition;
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
