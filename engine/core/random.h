#pragma once
// The game's one seeded random source, so a seed replays a battle. A small generator of our own (PCG32
// seeded through splitmix64) keeps sequences identical across standard libraries and builds.
#include <cstdint>

class Random {
  public:
    /// Restarts the sequence; the same seed always gives the same draws. Before any call the source
    /// behaves as if seeded with 0.
    static void Seed(uint64_t seed);
    /// The value last given to Seed (0 before any call).
    static uint64_t SeedValue();

    /// The whole generator state, to save and restore a sequence exactly.
    static uint64_t State();
    static void SetState(uint64_t state);

    /// Uniform in [0, 1], both ends reachable.
    static float Value();
    /// Uniform between a and b inclusive of both ends; a > b is allowed, Range(x, x) is x.
    static float Range(float a, float b);
    /// Uniform in [a, b) without bias; a when a >= b. An inclusive range is Range(a, b + 1).
    static int Range(int a, int b);

    /// The mappings behind Value and Range(float, float), exposed so their ends can be checked.
    /// `bits` uses its low 24 bits; 0 maps to 0 and 0xFFFFFF to 1.
    static float UnitFromBits(uint32_t bits);
    /// Maps t in [0, 1] between a and b: exactly a at 0, exactly b at 1, never outside them.
    static float Interpolate(float a, float b, float t);

  private:
    static uint32_t NextBits();
};
