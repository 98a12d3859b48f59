#pragma once
// The cadence every timed weapon of both sides fires by. Starting the clock sets `total` 0.1 s short of
// `duration`, so the first firing comes 0.1 s in; a firing happens on the first frame at which more than
// `duration` has built up (for the player's weapons: while the battle runs), and the excess is dropped.
// `duration` and `total` are the weapon's own fields, readable by tests.
namespace FiringClock {
inline void Start(float cadence, float& duration, float& total) {
    duration = cadence;
    total = cadence - 0.1f;
}

/// Adds this frame's scaled time; true, with `total` back at 0, when the weapon fires now.
bool Tick(float duration, float& total, bool mayFire = true);
}  // namespace FiringClock
