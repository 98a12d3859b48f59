#include "engine/core/random.h"

#include <algorithm>

namespace {
// PCG32 (XSH-RR) with a fixed stream: 64 bits of state hold the whole sequence position.
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;
constexpr uint32_t kUnitBits = 24;  // a float's significand: every step in [0, 1] is exact
constexpr uint32_t kUnitMax = (1u << kUnitBits) - 1;

uint64_t SplitMix64(uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

uint64_t gState = SplitMix64(0);
uint64_t gSeed = 0;
}  // namespace

void Random::Seed(uint64_t seed) {
    gSeed = seed;
    gState = SplitMix64(seed);
}

uint64_t Random::SeedValue() {
    return gSeed;
}

uint64_t Random::State() {
    return gState;
}

void Random::SetState(uint64_t state) {
    gState = state;
}

uint32_t Random::NextBits() {
    uint64_t old = gState;
    gState = old * kMultiplier + kIncrement;
    auto xorShifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
    auto rotation = static_cast<uint32_t>(old >> 59);
    return (xorShifted >> rotation) | (xorShifted << ((32 - rotation) & 31));
}

float Random::UnitFromBits(uint32_t bits) {
    // Both operands are exact in a float and division rounds correctly, so the maximum gives exactly 1.
    return static_cast<float>(bits & kUnitMax) / static_cast<float>(kUnitMax);
}

float Random::Interpolate(float a, float b, float t) {
    // Weighted sum rather than a + (b - a) * t: it lands exactly on b at t = 1 and cannot overflow
    // for ranges wider than half the float range. The clamp absorbs the last rounding step.
    float value = a * (1.0f - t) + b * t;
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

float Random::Value() {
    return UnitFromBits(NextBits() >> (32 - kUnitBits));
}

float Random::Range(float a, float b) {
    return Interpolate(a, b, Value());
}

int Random::Range(int a, int b) {
    if (a >= b) return a;
    auto span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
    // Multiply-shift with rejection of the few low products that would favour some results.
    uint64_t product = static_cast<uint64_t>(NextBits()) * span;
    auto low = static_cast<uint32_t>(product);
    if (low < span) {
        uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextBits()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(a + static_cast<int64_t>(product >> 32));
}
