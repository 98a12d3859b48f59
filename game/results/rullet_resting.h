#pragma once
// Where the two reward wheels rest when the results screen opens. A spin turns a fixed number of
// degrees per frame, so a wheel that always started at the same angle would always land on the same
// quarter; each wheel instead starts at an angle drawn from a stream of its own, derived from the
// battle's random state at its start. The battle's own stream is never drawn from, so the battle
// plays the same, and a replay of a battle rests (and lands) its wheels the same.
#include <cstdint>

namespace RulletResting {
/// Takes note of the battle's random state as the battle starts (reads it, draws nothing).
void NoteBattleStart();
/// The noted state (0 until a battle has started).
uint64_t BattleStartState();

struct Angles {
    float normal;  ///< degrees, [0, 360)
    float ads;
};
/// The resting angles for a battle whose random state at its start was `battleStartState`.
Angles For(uint64_t battleStartState);
}  // namespace RulletResting
