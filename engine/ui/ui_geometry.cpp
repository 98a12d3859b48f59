/*
 * Builds the map from an element's local space to canvas space by climbing its parents, and
 * answers rectangle questions with it. LocalToCanvas() multiplies one TRS per object until it
 * meets an enabled canvas; CanvasRectOf() feeds the result to Bounds(), and PlaceOver() compares
 * two such maps to resize and shift an element. No result is stored, so each answer follows the
 * anchors and transforms as they stand at the call.
 */
#include "engine/ui/ui_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

Affine2 Affine2::operator*(const Affine2& n) const {
    Affine2 r;
    r.a = a * n.a + c * n.b;
    r.b = b * n.a + d * n.b;
    r.c = a * n.c + c * n.d;
    r.d = b * n.c + d * n.d;
    r.tx = a * n.tx + c * n.ty + tx;
    r.ty = b * n.tx + d * n.ty + ty;
    return r;
}

bool Affine2::Inverse(Affine2& out) const {
    const float det = a * d - b * c;
    // Returns before writing, so a failed call leaves the output as it was. Scales of 0.001 on
    // both axes give 1e-6 and still pass.
    if (std::fabs(det) < 1e-12f) return false;
    const float inv = 1.0f / det;
    out.a = d * inv;
    out.b = -b * inv;
    out.c = -c * inv;
    out.d = a * inv;
    // Undoing the map means subtracting the translation before applying the inverse linear part,
    // hence minus that part times the translation. It reads the values just written, so they must
    // come first, and the output must be a different object from this one.
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

Affine2 Affine2::TRS(Vector2 t, float degrees, Vector2 s) {
    const float rad = degrees * kDeg2Rad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    // Each axis is scaled, then turned: 90 degrees with scale (2, 3) gives a = 0, b = 2, c = -3, d
    // = 0, up to rounding.
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

namespace UiGeometry {

GameObject* CanvasRootOf(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent()) {
        const Canvas* canvas = p->GetComponent<Canvas>();
        if (canvas && canvas->enabled()) return const_cast<GameObject*>(p);
    }
    return nullptr;
}

Rect CanvasRect() {
    const Vector2 s = Canvas::size();
    return {-s.x / 2, -s.y / 2, s.x, s.y};
}

Affine2 LocalToCanvas(const GameObject& o, bool pressFeedback) {
    Affine2 m;
    for (const GameObject* p = &o; p; p = p->parent()) {
        const Canvas* canvas = p->GetComponent<Canvas>();
        if (canvas && canvas->enabled()) break;  // the canvas root is the canvas origin
        const RectTransform* rt = p->GetComponent<RectTransform>();
        const Transform& t = p->transform;
        // Elements use the position computed from their anchors, since localPosition may still
        // hold the previous layout.
        const Vector2 position = rt ? rt->LocalPivotPosition() : Vector2(t.localPosition);
        Vector2 scale{t.localScale.x, t.localScale.y};
        if (pressFeedback) {
            const Button* button = p->GetComponent<Button>();
            if (button && button->pressed()) scale = scale * button->pressedScale;
        }
        // The parent's map goes on the left so that it applies after everything gathered below it;
        // swapping the factors would apply the outermost transform first.
        m = Affine2::TRS(position, t.localRotation(), scale) * m;
    }
    return m;
}

Rect Bounds(const Affine2& m, const Rect& r) {
    // All four corners are needed because a rotation can make any of them the extreme one: a unit
    // square turned 45 degrees has a box about 1.41 wide.
    const Vector2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}),
                          m.Apply({r.x + r.width, r.y + r.height}), m.Apply({r.x, r.y + r.height})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vector2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Separate rectangles give an empty size, not a negative one: spans 0 to 10 and 20 to 30 yield
    // x 20 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect CanvasRectOf(const RectTransform& element) {
    return Bounds(LocalToCanvas(*element.gameObject), element.rect());
}

void PlaceOver(RectTransform& mover, const RectTransform& target) {
    const Affine2 targetMap = LocalToCanvas(*target.gameObject);
    const Affine2 moverMap = LocalToCanvas(*mover.gameObject);
    auto axisScale = [](float a, float b) { return std::sqrt(a * a + b * b); };
    // The length of each mapped axis is its scale in canvas units per local unit, whatever the
    // rotation; a zero would be divided by below.
    const float moverX = axisScale(moverMap.a, moverMap.b), moverY = axisScale(moverMap.c, moverMap.d);
    if (moverX <= 0 || moverY <= 0) return;
    // Size first: the rectangle's centre relative to the pivot depends on it.
    const Vector2 targetSize = target.size();
    // A target 100 wide at scale 2 covers 200 canvas units, so a mover at scale 0.5 needs a width
    // of 400.
    mover.SetSize({targetSize.x * axisScale(targetMap.a, targetMap.b) / moverX,
                   targetSize.y * axisScale(targetMap.c, targetMap.d) / moverY});
    const Vector2 goal = targetMap.Apply(target.rect().center());
    const Vector2 now = LocalToCanvas(*mover.gameObject).Apply(mover.rect().center());
    // Canvas-space shift → the parent's units (the anchored position lives there).
    Affine2 parentMap;
    if (const GameObject* parent = mover.gameObject->parent()) parentMap = LocalToCanvas(*parent);
    Affine2 toParent;
    if (!parentMap.Inverse(toParent)) return;
    // Subtracting two mapped points cancels the translation and leaves a pure offset: under a
    // parent scaled by 2, a canvas shift of 10 becomes 5.
    const Vector2 shift = toParent.Apply(goal) - toParent.Apply(now);
    mover.anchoredPosition = mover.anchoredPosition + shift;
}
}  // namespace UiGeometry
