#pragma once
// Trophies each stage lock asks for. Lock i guards stage i + 2; stage 1 has no lock.
#include <array>

namespace StageLocks {
inline constexpr int kLockCount = 4;
inline constexpr std::array<int, kLockCount> kTrophiesNeeded = {5, 30, 100, 200};

inline bool IsOpen(int lock, int trophies) {
    return lock >= 0 && lock < kLockCount && trophies >= kTrophiesNeeded[lock];
}

/// The highest stage (1..5) that `trophies` opens.
inline int HighestOpenStage(int trophies) {
    int stage = 1;
    for (int lock = 0; lock < kLockCount; ++lock)
        if (IsOpen(lock, trophies)) stage = lock + 2;
    return stage;
}
}  // namespace StageLocks
