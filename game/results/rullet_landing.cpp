/*
 * Turns a wheel's resting angle into a quarter and the quarter into a payout, and steps the spin
 * that leads to that angle.
 */
#include "game/results/rullet_landing.h"

#include "engine/core/math.h"

namespace RulletLanding {
int Segment(float degrees) {
    const float a = Mathf::Repeat360(degrees);
    if (a <= 90) return 0;
    if (a <= 180) return 1;
    if (a <= 270) return 2;
    return 3;
}

int NormalMultiplier(int segment) {
    constexpr int kTable[4] = {1, 2, 1, 3};
    return segment >= 0 && segment < 4 ? kTable[segment] : 1;
}

int AdsMultiplier(int segment) {
    constexpr int kTable[4] = {4, 5, 6, 7};
    return segment >= 0 && segment < 4 ? kTable[segment] : 4;
}
}  // namespace RulletLanding

float RulletSpin::Step(float dt) {
    if (landed) return 0;
    total += dt;
    const float turn = rotateSpeed;
    // The speed from before the slow-down is returned, so the first slower turn, 48 degrees, comes
    // one frame later.
    if (total >= duration) {
        rotateSpeed *= kSlowDown;
        if (rotateSpeed <= kStopSpeed) landed = true;
    }
    return turn;
}
