#pragma once
// The one rule for changing a saved total (coins, trophies): the sum is taken in 64 bits and saturates at
// the ends of the 32-bit value, so a long run of rewards stops at INT_MAX instead of wrapping negative.
#include <climits>

inline int SaturatedTotal(int total, long long change) {
    // |change| beyond the int range still saturates: clamp it first so the sum cannot overflow 64 bits.
    if (change > INT_MAX) change = static_cast<long long>(INT_MAX) + 1;
    if (change < INT_MIN) change = static_cast<long long>(INT_MIN) - 1;
    const long long sum = static_cast<long long>(total) + change;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}
