#pragma once
// Root of a screen-space UI tree. Reference resolution 1080 x 1920 scaled to the window (match
// the smaller scale, so the whole reference area is always visible in the letterboxed viewport).
// Draw order is hierarchy order; `sortingOrder` orders canvases (higher on top, above the world).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class Canvas : public Component {
  public:
    int sortingOrder = 0;
    /// Canvas units per screen pixel are 1 / scaleFactor().
    static float scaleFactor();
    /// Canvas size in canvas units (reference resolution, widened/heightened to the viewport's aspect).
    static Vector2 size();
    /// Screen pixels (origin bottom-left) → canvas units (origin centre).
    static Vector2 ScreenToCanvas(Vector2 screen);
    static Vector2 CanvasToScreen(Vector2 canvas);

    /// Enabled canvases in the order they were enabled (the draw list sorts them by sortingOrder).
    static const std::vector<Canvas*>& All();
    /// Enabled canvases in draw order (sortingOrder, then enable order) into `out` (cleared first).
    static void InDrawOrder(std::vector<Canvas*>& out);

    void OnEnable() override;
    void OnDisable() override;
};
