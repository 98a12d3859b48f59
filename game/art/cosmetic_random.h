#pragma once
// Draws for looks only (where a flying coin starts) come from a stream of their own, so that what the
// hangar shows never shifts the seeded sequence that replays a battle.
#include <cstdint>

#include "engine/core/random.h"

class CosmeticRandom {
  public:
    /// While a scope lives, Random draws from the cosmetic stream; the game's stream is left untouched.
    class Scope {
      public:
        Scope() : saved_(Random::State()) { Random::SetState(state_); }
        ~Scope() {
            state_ = Random::State();
            Random::SetState(saved_);
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        uint64_t saved_;
    };

    /// Uniform in [a, b], from the cosmetic stream.
    static float Range(float a, float b) {
        Scope scope;
        return Random::Range(a, b);
    }

    /// Back to the stream's first draw (the reset between tests).
    static void Reset() { state_ = kStart; }

  private:
    static constexpr uint64_t kStart = 0x5DEECE66DULL;
    static inline uint64_t state_ = kStart;
};
