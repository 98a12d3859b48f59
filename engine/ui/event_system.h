#pragma once
// Routes the frame's raw pointer events to UI handlers in the input step. A press goes to the
// topmost raycast target under the pointer (hit testing walks canvases and hierarchy in reverse
// draw order) and is taken by its nearest ancestor that implements IPointerHandler; nothing below
// sees it. Drag and release go to whoever took the press, per pointer id, and a release over that
// same handler is a click. A press on a button inside a scroll view hands over to the scroll view
// once it moves past the scroll view's drag threshold, cancelling the click.
#include "engine/core/game_object.h"
#include "engine/core/math.h"

class Graphic;
class IPointerHandler;

namespace EventSystem {
/// Adds the input hook to the world once (canvases and Input::Push call it).
void Install();
/// The hook body: Input::BeginFrame, then every pending event in order.
void ProcessInput();
/// Topmost raycast-target graphic at a screen point (origin bottom-left), or null.
Graphic* Raycast(Vector2 screenPoint);
/// Whether a pointer is currently held and routed to some handler.
bool IsPointerRouted(int pointerId);
/// Forgets every pointer's routing (tests; scene changes drop routing by themselves).
void Reset();
}  // namespace EventSystem
