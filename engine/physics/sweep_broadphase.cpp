#include "engine/physics/sweep_broadphase.h"

#include <algorithm>

void SweepBroadphase::Remove(int index, int last) {
    auto it = std::find(order.begin(), order.end(), index);
    if (it != order.end()) order.erase(it);
    if (index != last) std::replace(order.begin(), order.end(), last, index);
}

void SweepBroadphase::Clear() {
    order.clear();
    sweep.clear();
    axis = 1;  // as when new, so a reset world sweeps like a fresh one
}

void SweepBroadphase::ChooseAxis(const std::vector<Bounds>& bounds) {
    // Spread of the centres along each axis; switch only on a clear difference, since a switch
    // costs a full sort.
    const std::size_t n = order.size();
    if (n < 2) return;
    double sum[2] = {0, 0}, sumSq[2] = {0, 0};
    for (int i : order) {
        const Bounds& b = bounds[i];
        double cx = 0.5 * (double(b.min.x) + b.max.x), cy = 0.5 * (double(b.min.y) + b.max.y);
        sum[0] += cx;
        sum[1] += cy;
        sumSq[0] += cx * cx;
        sumSq[1] += cy * cy;
    }
    double spread[2];
    for (int a = 0; a < 2; ++a) spread[a] = sumSq[a] - sum[a] * sum[a] / double(n);
    const int other = 1 - axis;
    if (spread[other] > 1.5 * spread[axis]) axis = other;
}

void SweepBroadphase::Sort(const std::vector<Bounds>& bounds) {
    ChooseAxis(bounds);
    const std::size_t n = order.size();
    sweep.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        const Bounds& b = bounds[order[k]];
        if (axis == 0)
            sweep[k] = {b.min.x, b.max.x, b.min.y, b.max.y, order[k]};
        else
            sweep[k] = {b.min.y, b.max.y, b.min.x, b.max.x, order[k]};
    }
    // Insertion sort with a work budget: cheap when the scene moved a little since last step.
    const std::size_t budget = 8 * n + 64;
    std::size_t moves = 0;
    for (std::size_t k = 1; k < n && moves <= budget; ++k) {
        Entry e = sweep[k];
        std::size_t j = k;
        while (j > 0 && sweep[j - 1].min > e.min) {
            sweep[j] = sweep[j - 1];
            --j;
            ++moves;
        }
        sweep[j] = e;
    }
    if (moves > budget)
        std::sort(sweep.begin(), sweep.end(), [](const Entry& a, const Entry& b) { return a.min < b.min; });
    for (std::size_t k = 0; k < n; ++k) order[k] = sweep[k].index;
}
