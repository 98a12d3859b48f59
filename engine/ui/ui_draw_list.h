#pragma once
// What the canvases draw this frame, flattened for the renderer: canvases by sortingOrder, then
// hierarchy order within each canvas (draw order; hit testing is the reverse). Pointers are valid
// only during the frame's render step.
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

struct UiDrawItem {
    enum class Kind { Image, Label };
    Kind kind = Kind::Image;
    const Image* image = nullptr;
    const Label* label = nullptr;
    /// Corners in screen pixels (origin bottom-left, y up): bottom-left, bottom-right, top-right,
    /// top-left, with scale and rotation applied.
    Vector2 corners[4];
    Color color;           ///< final colour (dimmed buttons and the like already applied)
    float pixelsPerUnit;   ///< screen pixels per canvas unit (scales font sizes)
    bool clipped = false;  ///< inside a scroll view: draw only within `clip`
    Rect clip;             ///< screen pixels
};

namespace UiDrawList {
/// Lays out every canvas (RectTransform::Refresh) and fills `out` (cleared first; no allocation
/// once `out` has grown to its steady size).
void Build(std::vector<UiDrawItem>& out);
}  // namespace UiDrawList
