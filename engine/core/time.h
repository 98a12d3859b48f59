#pragma once
#include <cstdint>

/// Frame timing. Set by the world at the start of each frame; read everywhere.
struct Time {
    static constexpr float kFixedDeltaTime = 0.02f;  ///< seconds per fixed step
    static constexpr float kMaxDeltaTime = 0.1f;     ///< clamp on one frame's delta, seconds

    static inline float deltaTime = 0;  ///< scaled seconds of this frame (fixed step inside FixedUpdate)
    static inline float unscaledDeltaTime = 0;  ///< real seconds of this frame, after the clamp
    static inline float timeScale = 1;          ///< 0 pauses scaled time
    static inline float fixedDeltaTime = kFixedDeltaTime;
    static inline double time = 0;          ///< scaled seconds since start
    static inline double unscaledTime = 0;  ///< real seconds since start
    static inline uint64_t frameCount = 0;  ///< frames completed
    static inline int targetFrameRate = 60;

    static void Reset() {
        deltaTime = unscaledDeltaTime = 0;
        timeScale = 1;
        fixedDeltaTime = kFixedDeltaTime;
        time = unscaledTime = 0;
        frameCount = 0;
    }
};
