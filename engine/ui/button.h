#pragma once
// A click on release over the element that took the press. `interactable` is checked on release;
// a non-interactable button is drawn dimmed and still blocks presses.
#include <functional>

#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"

class Button : public Component, public IPointerHandler {
  public:
    bool interactable = true;
    std::function<void()> onClick;
    float pressedScale = 0.95f;  ///< visual feedback while held
    float dimmedAlpha = 0.5f;    ///< look of a non-interactable button

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override;
    /// Press and release as a finger would (tests, the autopilot).
    void SimulateClick();
    bool pressed() const { return pressed_; }

    void OnDisable() override;

  private:
    bool pressed_ = false;
};
