/*
 * Gives the panel to the first finger that touches it: the pad is placed under that finger, shown
 * and handed the press, then the drags, until the same finger lifts and the pad is hidden. While
 * `pointerId` is -99 no finger is held.
 */
#include "game/battle/drag_panel.h"

#include "engine/ui/rect_transform.h"
#include "game/battle/drag_pad.h"

void DragPanel::Awake() {
    if (!rootCanvas) rootCanvas = gameObject->GetComponentInParent<Canvas>();
    if (!myUICamera && rootCanvas) myUICamera = rootCanvas->gameObject->GetComponent<Camera>();
    if (DragPad* pad = Pad()) pad->gameObject->SetActive(false);
}

void DragPanel::OnPointerDown(const PointerEventData& eventData) {
    if (pointerId != -99) return;
    pointerId = eventData.pointerId;
    // Our canvases are screen-space: the canvas point comes straight from the screen position.
    Vector2 local{0, 0};
    const RectTransform* panel = gameObject->GetComponent<RectTransform>();
    if (!panel || !panel->CanvasToLocal(Canvas::ScreenToCanvas(eventData.position), local)) local = {0, 0};
    if (DragPad* pad = Pad()) {
        if (RectTransform* padRect = pad->gameObject->GetComponent<RectTransform>()) {
            padRect->anchorMin = padRect->anchorMax = {0.5f, 0.5f};
            // Anchored at the panel's centre, while `local` is measured from the panel's pivot.
            const Rect r = panel ? panel->rect() : Rect{};
            // On a 400 x 200 panel with its pivot at the lower left, the centre is (200, 100), so
            // a touch at local (250, 100) anchors the pad at (50, 0).
            padRect->anchoredPosition = local - r.center();
        } else {
            pad->transform().localPosition = {local.x, local.y, 0};
        }
        pad->gameObject->SetActive(true);
        pad->OnPointerDown(eventData);
    }
}

void DragPanel::OnDrag(const PointerEventData& eventData) {
    if (eventData.pointerId != pointerId) return;
    if (DragPad* pad = Pad()) pad->OnDrag(eventData);
}

void DragPanel::OnPointerUp(const PointerEventData& eventData) {
    if (eventData.pointerId != pointerId) return;
    if (DragPad* pad = Pad()) {
        pad->OnPointerUp(eventData);
        // Hiding also runs the pad's OnDisable, which resets its finger again; that repeat changes
        // nothing.
        pad->gameObject->SetActive(false);
    }
    pointerId = -99;
}
