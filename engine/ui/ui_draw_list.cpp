/*
 * Walks each canvas's object tree depth first and turns its enabled images and labels into flat
 * draw items in screen pixels. A parent's graphics are emitted before its children's, so children
 * land on top. Opacity and the clip rectangle are handed down as arguments, which keeps one
 * branch's dimming or clipping from leaking into its siblings.
 */
#include "engine/ui/ui_draw_list.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_geometry.h"

namespace {

struct Walk {
    std::vector<UiDrawItem>& out;
    float screenScale;
};

Vector2 ToScreen(Vector2 canvasPoint) {
    return Canvas::CanvasToScreen(canvasPoint);
}

// The length of (c, d) is how far one local unit up reaches in canvas space, so turning leaves
// text size alone: at screen scale 2 and a vertical scale of 1.5, a unit is 3 pixels.
void Emit(Walk& w, const Graphic& g, const Affine2& m, const Rect& r, float dim, const Rect* clip) {
    Color color = g.color;
    color.a *= dim;
    if (color.a <= 0) return;  // invisible raycast blockers are hit-tested, not drawn
    UiDrawItem item;
    if (const auto* image = dynamic_cast<const Image*>(&g)) {
        item.kind = UiDrawItem::Kind::Image;
        item.image = image;
    } else if (const auto* label = dynamic_cast<const Label*>(&g)) {
        item.kind = UiDrawItem::Kind::Label;
        item.label = label;
    } else {
        return;
    }
    item.corners[0] = ToScreen(m.Apply({r.x, r.y}));
    item.corners[1] = ToScreen(m.Apply({r.x + r.width, r.y}));
    item.corners[2] = ToScreen(m.Apply({r.x + r.width, r.y + r.height}));
    item.corners[3] = ToScreen(m.Apply({r.x, r.y + r.height}));
    item.color = color;
    // Text scales with the element's own scale (popups that pop in), measured along its up axis.
    item.pixelsPerUnit = w.screenScale * std::sqrt(m.c * m.c + m.d * m.d);
    if (clip) {
        item.clipped = true;
        item.clip = *clip;
    }
    w.out.push_back(item);
}

void Visit(Walk& w, GameObject& o, float dim, const Rect* clip, bool isRoot) {
    // An inactive object drops its whole subtree, layout refresh included.
    if (!o.activeInHierarchy()) return;
    RectTransform* rt = o.GetComponent<RectTransform>();
    if (rt) rt->Refresh();
    // Factors multiply down the tree: a group at 0.5 around a button dimmed to 0.4 leaves 0.2 for
    // everything under that button.
    if (const CanvasGroup* group = o.GetComponent<CanvasGroup>(); group && group->enabled())
        dim *= group->alpha;
    if (!isRoot) {
        const Button* button = o.GetComponent<Button>();
        if (button && button->enabled() && !button->interactable) dim *= button->dimmedAlpha;
    }
    // Without a RectTransform an object draws nothing itself, yet its children still get its dim
    // and clip.
    Affine2 m;
    if (rt) {
        m = UiGeometry::LocalToCanvas(o, true);
        const Rect r = rt->rect();
        for (const auto& c : o.components()) {
            const auto* g = dynamic_cast<const Graphic*>(c.get());
            if (g && g->enabled()) Emit(w, *g, m, r, dim, clip);
        }
    }
    // Lives in this call's frame while the children are visited; Emit copies the rectangle, so no
    // item keeps a pointer to it.
    Rect childClip;
    const Rect* inner = clip;
    const ScrollView* scroll = o.GetComponent<ScrollView>();
    if (rt && scroll && scroll->enabled()) {
        const Rect b = UiGeometry::Bounds(m, rt->rect());
        const Vector2 lo = ToScreen({b.x, b.y}), hi = ToScreen({b.x + b.width, b.y + b.height});
        childClip = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        // A nested view shows only what the outer one also shows.
        if (clip) childClip = UiGeometry::Intersect(childClip, *clip);
        inner = &childClip;
    }
    for (std::size_t i = 0; i < o.children().size(); ++i) Visit(w, *o.children()[i], dim, inner, false);
}

std::vector<Canvas*> canvasOrder;

}  // namespace

namespace UiDrawList {

void Build(std::vector<UiDrawItem>& out) {
    out.clear();
    Canvas::InDrawOrder(canvasOrder);
    Walk w{out, Canvas::scaleFactor()};
    for (Canvas* canvas : canvasOrder) Visit(w, *canvas->gameObject, 1.0f, nullptr, true);
}

}  // namespace UiDrawList
