#pragma once
// Layout of a UI element inside its parent's rectangle (canvas units: reference pixels, origin at
// the canvas centre, y up). The anchored position is the pivot's offset from the anchors' reference
// point; the size is the size delta plus what stretched anchors give. The object's Transform keeps
// its scale and rotation; its local position is kept equal to the pivot's offset from the parent's
// pivot by the layout.
#include "engine/core/component.h"
#include "engine/core/math.h"

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  ///< x, y: bottom-left corner
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
};

class RectTransform : public Component {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    /// Parent's rectangle (the canvas when the parent has none), in the parent's local units.
    Rect ParentRect() const;
    /// Size after anchors.
    Vector2 size() const;
    void SetSize(Vector2 size);
    /// The element's rectangle relative to its own pivot (like the engine it models).
    Rect rect() const;
    /// Pivot offset from the parent's pivot; written into transform().localPosition by Refresh().
    Vector2 LocalPivotPosition() const;
    /// rect() and LocalPivotPosition() for a parent rectangle already worked out (a walk down the
    /// tree hands each child its parent's, instead of each element climbing to the canvas again).
    Rect RectIn(const Rect& parent) const;
    Vector2 LocalPivotPositionIn(const Rect& parent) const;
    /// Recomputes transform().localPosition from the anchors (the layout pass calls it every frame).
    void Refresh();
    /// Canvas-space point → this element's local space (relative to its pivot); false if degenerate.
    bool CanvasToLocal(Vector2 canvasPoint, Vector2& local) const;
    /// Whether a canvas-space point falls inside this element's rectangle (scale and rotation applied).
    bool ContainsCanvasPoint(Vector2 canvasPoint) const;

    /// Anchors and size in one call: stretched over the parent with margins, or fixed at a point.
    void Stretch(float left = 0, float right = 0, float bottom = 0, float top = 0);
    void Place(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot = {0.5f, 0.5f});
};
