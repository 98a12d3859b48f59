#pragma once
// A small pilot for unattended runs: it drags a virtual finger through the real input queue, closing
// in on the weakest enemy within reach (else the nearest), staying clear of the walls, and lifting and
// re-pressing the finger whenever it nears the edge of the drag area.
#include "engine/core/component.h"
#include "engine/core/math.h"

class Autopilot : public Component {
public:
    static constexpr int kPointerId = 0;
    float f_speed = 4.0f;      ///< world units per second the pilot asks for
    float f_wallMargin = 1.5f; ///< how close to a wall before it steers away

    void Update() override;
    void OnDisable() override;

    /// Where the pilot wants the ship to go next, as a unit direction (zero: stay).
    static Vector2 DesiredDirection(Vector2 ship, float xLimit, float yLimit, float wallMargin);

private:
    bool isDown_ = false;
    Vector2 finger_;
    float holdTime_ = 0;
};
