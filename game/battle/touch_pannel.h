#pragma once
// The drag area (the lower two thirds of the screen): tracks one finger and forwards its events to the
// pad; any other finger is ignored until the first one lifts.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"

class TouchPad;

class TouchPannel : public Component, public IPointerHandler {
public:
    Ref<TouchPad> myTouchPad;
    Ref<Canvas> rootCanvas;
    Ref<Camera> myUICamera;  ///< empty: the canvas is screen-space, converted directly
    int pointerId = -99;

    void Awake() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
};
