/*
 * Turns queued pointer events into handler calls. ProcessInput takes the queue and passes each
 * event to Down, Move or Release, which share a fixed table of held pointers. Down hit-tests
 * through Raycast, climbs from the graphic to a handler with HandlerFor and stores it in the slot,
 * so later events reach it by pointer id. Handler code can change the scene or this table while an
 * event is being sent, so handlers and slots are looked up again after such calls.
 */
#include "engine/ui/event_system.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_geometry.h"

namespace {

struct PointerState {
    int id = -1;  ///< -1: slot free
    Ref<Component> handler;
    Vector2 pressPosition;
    Vector2 lastPosition;
    // Set when a scroll view takes the press over from a button. It lasts until release, so the
    // scroll view gets no click either.
    bool clickCancelled = false;
};

constexpr std::size_t kMaxPointers = 10;
std::array<PointerState, kMaxPointers> pointers;
// Scratch list for Raycast, kept so that its storage is reused between hit tests.
std::vector<Canvas*> canvasOrder;
std::vector<RawPointerEvent> batch;
int hookId = 0;

PointerState* Find(int id) {
    for (PointerState& p : pointers)
        if (p.id == id) return &p;
    return nullptr;
}

// Ids must be 0 or greater: a slot claimed with a negative id would still count as free.
PointerState* Claim(int id) {
    for (PointerState& p : pointers)
        if (p.id < 0) {
            p = {};
            p.id = id;
            return &p;
        }
    return nullptr;  // more fingers than we track: the extra one is ignored
}

// Null for a missing, inactive or disabled component, so callers can test one result. The cast is
// dynamic because Component and IPointerHandler are unrelated bases.
IPointerHandler* AsHandler(Component* c) {
    return c && c->isActiveAndEnabled() ? dynamic_cast<IPointerHandler*>(c) : nullptr;
}

/// Where an element sits, worked out on the way down the tree: its map to canvas space and its
/// rectangle. Each child is placed from its parent's, so a hit test costs one visit per element
/// rather than a climb to the canvas (and a layout of every ancestor) per element.
struct Placement {
    Affine2 toCanvas;
    Rect rect;  ///< the element's rectangle; for an element without one, the canvas's
};

// An enabled canvas discards the parent's map and starts again from identity. An object without a
// RectTransform keeps its plain local position and hands its children the canvas rectangle, as
// RectTransform::ParentRect does.
Placement Place(const GameObject& o, const Placement& parent) {
    const Canvas* canvas = o.GetComponent<Canvas>();
    if (canvas && canvas->enabled()) return {Affine2{}, UiGeometry::CanvasRect()};  // a canvas root
    const RectTransform* rt = o.GetComponent<RectTransform>();
    const Transform& t = o.transform;
    const Vector2 position = rt ? rt->LocalPivotPositionIn(parent.rect) : Vector2(t.localPosition);
    return {parent.toCanvas * Affine2::TRS(position, t.localRotation(), {t.localScale.x, t.localScale.y}),
            rt ? rt->RectIn(parent.rect) : UiGeometry::CanvasRect()};
}

// Depth first, children from last to first and the object's own graphics after them, so what is
// drawn later wins. Children are visited even when the point is outside this object's rectangle,
// so one that sticks out can still be hit.
Graphic* RaycastObject(GameObject& o, Vector2 point, const Rect* clip, const Placement& parent) {
    if (!o.activeInHierarchy()) return nullptr;
    const Placement here = Place(o, parent);
    Rect childClip;
    const Rect* innerClip = clip;
    const ScrollView* scroll = o.GetComponent<ScrollView>();
    const RectTransform* rt = o.GetComponent<RectTransform>();
    if (scroll && scroll->enabled() && rt) {
        // What a scroll view clips away must not catch presses either.
        childClip = UiGeometry::Bounds(here.toCanvas, here.rect);
        // Nested scroll views narrow the clip step by step. Only children get the narrowed one;
        // the scroll view's own graphic is tested against the clip it was given.
        if (clip) childClip = UiGeometry::Intersect(childClip, *clip);
        innerClip = &childClip;
    }
    const auto& children = o.children();
    for (std::size_t i = children.size(); i-- > 0;)
        if (Graphic* g = RaycastObject(*children[i], point, innerClip, here)) return g;
    if (!rt || (clip && !clip->Contains(point))) return nullptr;
    const auto& components = o.components();
    bool inside = false, tested = false;
    for (std::size_t i = components.size(); i-- > 0;) {
        auto* g = dynamic_cast<Graphic*>(components[i].get());
        if (!g || !g->raycastTarget || !g->enabled()) continue;
        // The map is inverted at most once per object, and only if it has a graphic that can be
        // hit. A map without an inverse, such as one with scale 0, leaves `inside` false.
        if (!tested) {
            Affine2 inverse;
            inside = here.toCanvas.Inverse(inverse) && here.rect.Contains(inverse.Apply(point));
            tested = true;
        }
        if (inside) return g;
    }
    return nullptr;
}

// Checks the hit object first and stops after the nearest enabled canvas. Null for a real hit
// means that the graphic blocks the press but nobody takes it.
Component* HandlerFor(Graphic* hit) {
    if (!hit) return nullptr;
    for (GameObject* o = hit->gameObject; o; o = o->parent()) {
        for (const auto& c : o->components())
            if (AsHandler(c.get())) return c.get();
        const Canvas* canvas = o->GetComponent<Canvas>();
        if (canvas && canvas->enabled()) break;
    }
    return nullptr;
}

ScrollView* ScrollViewAbove(const GameObject& o) {
    for (GameObject* p = o.parent(); p; p = p->parent()) {
        ScrollView* s = p->GetComponent<ScrollView>();
        if (s && s->isActiveAndEnabled()) return s;
    }
    return nullptr;
}

// Must run before lastPosition is overwritten: from (100, 200) to (110, 195) the delta is (10,
// -5).
PointerEventData DataFor(const PointerState& p, Vector2 position) {
    PointerEventData d;
    d.pointerId = p.id;
    d.position = position;
    d.pressPosition = p.pressPosition;
    d.delta = position - p.lastPosition;
    return d;
}

void Release(PointerState& p, Vector2 position, bool allowClick) {
    const PointerEventData data = DataFor(p, position);
    Ref<Component> handler = p.handler;
    const bool cancelled = p.clickCancelled;
    p = {};  // free the slot first: a handler may push or press again
    if (IPointerHandler* h = AsHandler(handler.get())) {
        h->OnPointerUp(data);
        // Hit-tested after OnPointerUp, so the click respects whatever that call changed. If both
        // sides are null they compare equal, and the AsHandler check below stops the click.
        if (allowClick && !cancelled && HandlerFor(EventSystem::Raycast(position)) == handler.get())
            if (IPointerHandler* still = AsHandler(handler.get())) still->OnPointerClick(data);
    }
}

void Down(const RawPointerEvent& e) {
    if (PointerState* stale = Find(e.pointerId)) Release(*stale, e.position, false);  // a lost release
    PointerState* p = Claim(e.pointerId);
    if (!p) return;
    p->pressPosition = p->lastPosition = e.position;
    Component* handler = HandlerFor(EventSystem::Raycast(e.position));
    // The slot stays claimed even with no handler, so this pointer's later events are absorbed
    // until its release.
    p->handler = handler;
    if (IPointerHandler* h = AsHandler(handler)) {
        PointerEventData data = DataFor(*p, e.position);
        h->OnPointerDown(data);
    }
}

void Move(const RawPointerEvent& e) {
    PointerState* p = Find(e.pointerId);
    if (!p) return;  // hover without a press
    PointerEventData data = DataFor(*p, e.position);
    p->lastPosition = e.position;
    Component* handler = p->handler.get();
    if (!AsHandler(handler)) return;
    if (auto* button = dynamic_cast<Button*>(handler); button && !p->clickCancelled) {
        ScrollView* scroll = ScrollViewAbove(*button->gameObject);
        // Pixels to canvas units, the threshold's unit: in a 540 x 960 window the scale is 0.5, so
        // 10 pixels count as 20.
        const float moved = Vector2::Distance(e.position, p->pressPosition) / Canvas::scaleFactor();
        if (scroll && moved > scroll->dragThreshold) {
            // The slot is switched before the button hears OnPointerUp, so the routing is already
            // the scroll view's while button code runs.
            p->clickCancelled = true;
            p->handler = scroll;
            button->OnPointerUp(data);
            if (!scroll->isActiveAndEnabled()) return;
            scroll->OnPointerDown(data);  // measures from the press, so the content catches up
            scroll->OnDrag(data);
            return;
        }
    }
    AsHandler(handler)->OnDrag(data);
}

}  // namespace

namespace EventSystem {

void Install() {
    if (hookId == 0) hookId = World::AddHook(World::Hook::Input, ProcessInput);
}

void ProcessInput() {
    Input::BeginFrame();
    // The swap makes this buffer the new queue, so it has to be empty.
    batch.clear();
    std::swap(batch, Input::Pending());  // events pushed by handlers wait for the next frame
    for (const RawPointerEvent& e : batch) {
        switch (e.phase) {
            case PointerPhase::Down:
                Down(e);
                break;
            case PointerPhase::Move:
                Move(e);
                break;
            case PointerPhase::Up:
                if (PointerState* p = Find(e.pointerId)) {
                    // A release can arrive at a new position with no move before it. Sending the
                    // move first delivers the last drag and lets a quick flick still cancel a
                    // button's click.
                    if (e.position != p->lastPosition) Move(e);
                    // Looked up again because a handler run by Move may have called Reset.
                    if ((p = Find(e.pointerId))) Release(*p, e.position, true);
                }
                break;
        }
    }
    batch.clear();
}

Graphic* Raycast(Vector2 screenPoint) {
    const Vector2 point = Canvas::ScreenToCanvas(screenPoint);
    Canvas::InDrawOrder(canvasOrder);
    for (std::size_t i = canvasOrder.size(); i-- > 0;)
        if (Graphic* g = RaycastObject(*canvasOrder[i]->gameObject, point, nullptr,
                                       {Affine2{}, UiGeometry::CanvasRect()}))
            return g;
    return nullptr;
}

// False for a held pointer whose press found no handler.
bool IsPointerRouted(int pointerId) {
    const PointerState* p = Find(pointerId);
    return p && p->handler.get();
}

// Handlers get no OnPointerUp; later moves and releases of these pointers find no slot and are
// ignored.
void Reset() {
    for (PointerState& p : pointers) p = {};
}

}  // namespace EventSystem
