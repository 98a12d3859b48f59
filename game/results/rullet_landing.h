#pragma once
// The roulette's rules without its widgets: which quarter an angle rests in, what each wheel pays for
// it, and the spin's speed curve (degrees per rendered frame, full speed for a second, then a geometric
// slow-down until it is too slow to see).
namespace RulletLanding {
/// Quarter 0..3 for an angle in degrees; 0..90 is quarter 0 with both ends, each later quarter takes
/// its upper end (90 < a <= 180 is 1, 180 < a <= 270 is 2, above 270 is 3). Reduced to [0, 360) first.
int Segment(float degrees);
/// Normal wheel: 1, 2, 1, 3 by quarter.
int NormalMultiplier(int segment);
/// Ad wheel: 4, 5, 6, 7 by quarter.
int AdsMultiplier(int segment);
}  // namespace RulletLanding

/// One spin's speed state. Step() is one frame: the wheel turns by the returned degrees, and the spin
/// is over once `landed` is set (the frame that sets it still turns).
struct RulletSpin {
    static constexpr float kStartSpeed = 50;  ///< degrees per frame
    static constexpr float kFullSpeedSeconds = 1;
    static constexpr float kSlowDown = 0.96f;  ///< speed factor per frame after the first second
    static constexpr float kStopSpeed = 0.1f;  ///< at or below this the wheel rests

    float rotateSpeed = kStartSpeed;
    float duration = kFullSpeedSeconds;
    float total = 0;  ///< game time since the spin started
    bool landed = false;

    /// Advances one frame of `dt` seconds; returns the degrees to turn this frame.
    float Step(float dt);
};
