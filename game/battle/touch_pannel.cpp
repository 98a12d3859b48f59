/*
 * Turns a press on the drag area into a pad that appears at that point. OnPointerDown claims the
 * pointer, places the hidden pad and passes the press on; OnDrag and OnPointerUp forward only that
 * pointer's events, and the release hides the pad again.
 */
#include "game/battle/touch_pannel.h"

#include "engine/ui/rect_transform.h"
#include "game/battle/touch_pad.h"

void TouchPannel::Awake() {
    if (!rootCanvas) rootCanvas = gameObject->GetComponentInParent<Canvas>();
    if (!myUICamera && rootCanvas) myUICamera = rootCanvas->gameObject->GetComponent<Camera>();
    if (myTouchPad) myTouchPad->gameObject->SetActive(false);
}

void TouchPannel::OnPointerDown(const PointerEventData& eventData) {
    // -99 means no pointer holds the panel; a second finger is ignored until the first lifts.
    if (pointerId != -99) return;
    pointerId = eventData.pointerId;
    // Our canvases are screen-space: the canvas point comes straight from the screen position.
    Vector2 local{0, 0};
    const RectTransform* panel = gameObject->GetComponent<RectTransform>();
    if (!panel || !panel->CanvasToLocal(Canvas::ScreenToCanvas(eventData.position), local)) local = {0, 0};
    if (TouchPad* pad = myTouchPad.get()) {
        if (RectTransform* padRect = pad->gameObject->GetComponent<RectTransform>()) {
            padRect->anchorMin = padRect->anchorMax = {0.5f, 0.5f};
            // Anchored at the panel's centre, while `local` is measured from the panel's pivot.
            const Rect r = panel ? panel->rect() : Rect{};
            // On a panel 1000 wide with its pivot at the left edge, a press at local x 700 less
            // the centre's 500 gives 200.
            padRect->anchoredPosition = local - r.center();
        } else {
            pad->transform().localPosition = {local.x, local.y, 0};
        }
        pad->gameObject->SetActive(true);
        pad->OnPointerDown(eventData);
    }
}

void TouchPannel::OnDrag(const PointerEventData& eventData) {
    if (eventData.pointerId != pointerId) return;
    if (myTouchPad) myTouchPad->OnDrag(eventData);
}

void TouchPannel::OnPointerUp(const PointerEventData& eventData) {
    if (eventData.pointerId != pointerId) return;
    if (TouchPad* pad = myTouchPad.get()) {
        // The pad gets the release while it is still active, and is hidden only afterwards.
        pad->OnPointerUp(eventData);
        pad->gameObject->SetActive(false);
    }
    pointerId = -99;
}
