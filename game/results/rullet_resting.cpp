#include "game/results/rullet_resting.h"

#include "engine/core/random.h"

namespace RulletResting {
namespace {
uint64_t gBattleStart = 0;

// splitmix64: a whole stream from one 64-bit value, independent of the game's own generator.
uint64_t Next(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

float Degrees(uint64_t bits) {
    // 24 bits of the draw give an angle in [0, 360) in steps far finer than a frame's turn.
    return static_cast<float>(bits >> 40) * (360.0f / 16777216.0f);
}
}  // namespace

void NoteBattleStart() {
    gBattleStart = Random::State();
}

uint64_t BattleStartState() {
    return gBattleStart;
}

Angles For(uint64_t battleStartState) {
    // A fixed salt keeps this stream apart from anything else derived from the same state.
    uint64_t stream = battleStartState ^ 0x5245535457484545ULL;
    const float normal = Degrees(Next(stream));
    const float ads = Degrees(Next(stream));
    return {normal, ads};
}
}  // namespace RulletResting
