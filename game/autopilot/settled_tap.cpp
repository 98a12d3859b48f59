/*
 * Measures a button's canvas bounds on each call and compares them with the previous call's,
 * counting still frames in a row.
 */
#include "game/autopilot/settled_tap.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_geometry.h"

bool SettledTap::Ready(GameObject& button, Vector2& at) {
    const RectTransform* rt = button.GetComponent<RectTransform>();
    const Button* face = button.GetComponent<Button>();
    if (!rt || !face || !face->interactable || !button.activeInHierarchy()) {
        // A button that is hidden or disabled even for one frame has to settle from zero again.
        settledFrames_ = 0;
        return false;
    }
    const Rect local = rt->rect();
    const Rect bounds = UiGeometry::Bounds(UiGeometry::LocalToCanvas(button), local);
    const Vector2 centre = bounds.center();
    const Vector2 size{bounds.width, bounds.height};
    const bool still =
        Vector2::Distance(centre, lastCentre_) < kStill && Vector2::Distance(size, lastSize_) < kStill;
    // Bounds match the local rect only at full scale: a 200-unit button popping in at 0.9 measures
    // 180 and keeps the count at zero, even if it pauses there.
    const bool fullSize = std::fabs(size.x - local.width) < 1 && std::fabs(size.y - local.height) < 1;
    lastCentre_ = centre;
    lastSize_ = size;
    settledFrames_ = still && fullSize ? settledFrames_ + 1 : 0;
    if (settledFrames_ < kSettleFrames) return false;
    at = Canvas::CanvasToScreen(centre);
    return true;
}
