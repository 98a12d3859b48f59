/*
 * Computes an element's rectangle and pivot position from its anchors, pivot and offsets. rect()
 * and size() climb through ParentRect until an enabled canvas, a missing parent or a parent
 * without a RectTransform supplies the canvas rectangle. The "In" methods take the parent's
 * rectangle instead, so a walk down the tree need not climb. Nothing is cached, and only Refresh
 * writes to the transform.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_geometry.h"

namespace {
bool IsCanvasRoot(const GameObject& o) {
    const Canvas* canvas = o.GetComponent<Canvas>();
    return canvas && canvas->enabled();
}
}  // namespace

Rect RectTransform::ParentRect() const {
    const GameObject* parent = gameObject->parent();
    if (!parent || IsCanvasRoot(*parent)) return UiGeometry::CanvasRect();
    const RectTransform* prt = parent->GetComponent<RectTransform>();
    return prt ? prt->rect() : UiGeometry::CanvasRect();
}

// A parent 400 wide, anchors 0.25 to 0.75 and sizeDelta 20 give 400 * 0.5 + 20 = 220.
Vector2 RectTransform::size() const {
    if (IsCanvasRoot(*gameObject)) return Canvas::size();
    const Rect p = ParentRect();
    return {p.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            p.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

// Inverse of size() for the parent's present size; with spread anchors, a later parent resize
// changes the result.
void RectTransform::SetSize(Vector2 s) {
    const Rect p = ParentRect();
    sizeDelta = {s.x - p.width * (anchorMax.x - anchorMin.x), s.y - p.height * (anchorMax.y - anchorMin.y)};
}

Rect RectTransform::rect() const {
    if (IsCanvasRoot(*gameObject)) return UiGeometry::CanvasRect();
    return RectIn(ParentRect());
}

Rect RectTransform::RectIn(const Rect& p) const {
    if (IsCanvasRoot(*gameObject)) return UiGeometry::CanvasRect();
    const Vector2 s{p.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                    p.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    // Local space has its origin at the pivot: size 200 x 100 with a centred pivot gives {-100,
    // -50, 200, 100}.
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vector2 RectTransform::LocalPivotPosition() const {
    if (IsCanvasRoot(*gameObject)) return {};
    return LocalPivotPositionIn(ParentRect());
}

Vector2 RectTransform::LocalPivotPositionIn(const Rect& p) const {
    if (IsCanvasRoot(*gameObject)) return {};
    // The anchors' reference point is where the pivot would sit with an anchored position of 0.
    const float rx = Mathf::Lerp(anchorMin.x, anchorMax.x, pivot.x);
    const float ry = Mathf::Lerp(anchorMin.y, anchorMax.y, pivot.y);
    return {p.x + p.width * rx + anchoredPosition.x, p.y + p.height * ry + anchoredPosition.y};
}

// Leaves z alone. Call it again after a layout change, since the copy does not follow by itself.
void RectTransform::Refresh() {
    const Vector2 p = LocalPivotPosition();
    transform().localPosition.x = p.x;
    transform().localPosition.y = p.y;
}

// On false, `local` is untouched.
bool RectTransform::CanvasToLocal(Vector2 canvasPoint, Vector2& local) const {
    Affine2 inverse;
    if (!UiGeometry::LocalToCanvas(*gameObject).Inverse(inverse)) return false;
    local = inverse.Apply(canvasPoint);
    return true;
}

bool RectTransform::ContainsCanvasPoint(Vector2 canvasPoint) const {
    Vector2 local;
    return CanvasToLocal(canvasPoint, local) && rect().Contains(local);
}

void RectTransform::Stretch(float left, float right, float bottom, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // With the pivot centred, the anchored position is half the difference of opposite margins.
    anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
    // Margins 30 left and 10 right in a 400 wide parent give width 360, shifted by 10.
    sizeDelta = {-(left + right), -(bottom + top)};
}

// Equal anchors span nothing, so sizeDelta is the size itself.
void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 s, Vector2 p) {
    anchorMin = anchorMax = anchor;
    pivot = p;
    anchoredPosition = position;
    sizeDelta = s;
}
