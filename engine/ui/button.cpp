/*
 * Turns pointer callbacks into a pressed flag and an onClick call; a press while not interactable
 * leaves the flag false.
 */
#include "engine/ui/button.h"

void Button::OnPointerDown(const PointerEventData&) {
    pressed_ = interactable;
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
}

void Button::OnPointerClick(const PointerEventData&) {
    if (interactable && onClick) onClick();
}

void Button::SimulateClick() {
    if (!isActiveAndEnabled()) return;
    const PointerEventData data;
    OnPointerDown(data);
    OnPointerUp(data);
    OnPointerClick(data);
}

// A disabled button gets no release from the event system, so the flag is cleared here.
void Button::OnDisable() {
    pressed_ = false;
}
