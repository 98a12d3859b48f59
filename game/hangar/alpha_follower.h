#pragma once
// Keeps a graphic's alpha equal to another's after every tween of the frame, so a picture and its
// caption fade as one (the logo's emblem and its name).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

class AlphaFollower : public Component {
  public:
    Ref<Graphic> source;

    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }

  private:
    void Follow() {
        const Graphic* from = source.get();
        auto* to = gameObject->GetComponent<Graphic>();
        if (from && to) to->color.a = from->color.a;
    }
};
