#pragma once
// The value a counter shows part-way through a count-up. Interpolated in 64 bits so that balances
// beyond a float's 24-bit precision still land exactly on their ends.
#include <cmath>

/// from at t = 0, to at t = 1, rounded to the nearest whole number in between (t is not clamped).
inline long long CountUpValue(long long from, long long to, double t) {
    return std::llrint(static_cast<double>(from) + static_cast<double>(to - from) * t);
}
