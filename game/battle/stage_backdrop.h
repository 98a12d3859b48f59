#pragma once
// Each stage's own backdrop: the colour behind everything (given to the drawing camera when the
// stage's background is shown) and far layers that follow the camera part of the way, so they seem
// to lie deep behind the arena's grid.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/ui/palette.h"

class StageBackdrop : public Component {
  public:
    Color backgroundColor = Palette::kNavy;
    void OnEnable() override;
};

class ParallaxLayer : public Component {
  public:
    /// 0: fixed in the world like the grid; 1: fixed on the screen.
    float follow = 0.5f;
    void LateUpdate() override;
};
