#pragma once
// Spins its object about the screen normal, `rotateSpeed` degrees per second of scaled time
// (positive: counter-clockwise).
#include "engine/core/component.h"

class Rotater : public Component {
  public:
    float rotateSpeed = 0;

    void Update() override;
};
