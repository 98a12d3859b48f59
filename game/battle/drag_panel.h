#pragma once
// A touch area that tracks one finger and forwards its events to its pad, shown under the finger
// while it is down; any other finger is ignored until the first one lifts.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"

class DragPad;

class DragPanel : public Component, public IPointerHandler {
  public:
    Ref<Canvas> rootCanvas;
    Ref<Camera> myUICamera;  ///< empty: the canvas is screen-space, converted directly
    int pointerId = -99;

    void Awake() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

  protected:
    /// The pad this panel drives (the subclass's typed field).
    virtual DragPad* Pad() const = 0;
};
