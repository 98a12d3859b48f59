#pragma once
// The pad under the finger: turns a drag into ship movement, like a trackpad. The delta of each drag is
// the difference of two screen-to-world conversions made with the main camera where it is at each event.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_events.h"

class PlayerMoveManager;

class TouchPad : public Component {
public:
    static constexpr int kNoPointer = -99;

    int pointerID = kNoPointer;
    Vector3 prevTouchWorldPosition;
    Ref<PlayerMoveManager> moveTarget;
    std::optional<PointerEventData> tempEventData;
    float moveSpeed = 1.2f;

    void OnPointerDown(const PointerEventData& eventData);
    void OnDrag(const PointerEventData& eventData);
    void OnPointerUp(const PointerEventData& eventData);

    void OnDisable() override;  ///< hiding the pad drops the finger

private:
    void ResetFinger();
};
