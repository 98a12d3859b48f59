#pragma once
// 2D affine maps between a UI element's local space (relative to its pivot) and canvas space
// (canvas units, origin at the centre). Layout is read live from the anchors, so a point test is
// right even before this frame's layout pass.
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  ///< x' = a x + c y + tx, y' = b x + d y + ty

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// This map after `inner`: (this * inner)(p) = this(inner(p)).
    Affine2 operator*(const Affine2& inner) const;
    /// False when the map squashes the plane (a scale of 0).
    bool Inverse(Affine2& out) const;
    /// Scale, then rotation (degrees, CCW), then translation.
    static Affine2 TRS(Vector2 translation, float degrees, Vector2 scale);
};

namespace UiGeometry {
/// Nearest object at or above `o` that carries an enabled Canvas; null outside any canvas.
GameObject* CanvasRootOf(const GameObject& o);
/// The canvas rectangle in canvas units, centred on the origin.
Rect CanvasRect();
/// Element's local space → canvas space. With `pressFeedback`, held buttons are drawn shrunk;
/// hit tests use the unpressed geometry so a release at the edge still counts as over the button.
Affine2 LocalToCanvas(const GameObject& o, bool pressFeedback = false);
/// Bounding box of a rectangle under a map.
Rect Bounds(const Affine2& m, const Rect& r);
Rect Intersect(const Rect& a, const Rect& b);
/// An element's rectangle in canvas space (the bounding box when it is turned).
Rect CanvasRectOf(const RectTransform& element);
/// Moves and sizes `mover` so that its canvas rectangle is `target`'s, whichever canvases the two
/// belong to (every canvas shares canvas space). Read live from the layout, so it is right before
/// any frame has been drawn. Does nothing when either side's map is degenerate.
void PlaceOver(RectTransform& mover, const RectTransform& target);
}  // namespace UiGeometry
