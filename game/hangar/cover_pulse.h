#pragma once
// Breathes its object's scale between 1 and `peak` and back, once per `period` seconds, starting at 1
// each time the object is shown.
#include <cmath>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

class CoverPulse : public Component {
  public:
    float peak = 1.1f;
    float period = 1.0f;  ///< seconds per breath

    void OnEnable() override {
        elapsed_ = 0;
        Apply();
    }
    void Update() override {
        elapsed_ += Time::deltaTime;
        if (elapsed_ >= period) elapsed_ -= period;
        Apply();
    }

  private:
    void Apply() {
        const float wave = 0.5f - 0.5f * std::cos(elapsed_ / period * 2 * kPi);
        const float s = 1 + (peak - 1) * wave;
        transform().localScale = {s, s, 1};
    }
    float elapsed_ = 0;
};
