#pragma once
// Sort-and-sweep broadphase over axis-aligned bounds. The order from the last step is kept, so the
// insertion sort only fixes what moved; a shuffled order (many teleports, an axis switch) falls
// back to a full sort. It sweeps along the axis the centres spread over most. Buffers are reused:
// no allocation per step once they have grown.
#include <cstddef>
#include <vector>

#include "engine/physics/shapes.h"

class SweepBroadphase {
public:
    /// Mirrors the owner's indexing: a new entry takes the next index.
    void Add(int index) { order.push_back(index); }
    /// Mirrors the owner's swap-remove: `index` leaves and the entry at `last` moves into it.
    void Remove(int index, int last);
    void Clear();

    /// Calls onPair(i, j) once for every pair of indices whose bounds touch; `bounds` is indexed
    /// like the entries added.
    template <typename OnPair>
    void FindPairs(const std::vector<Bounds>& bounds, OnPair&& onPair) {
        Sort(bounds);
        const std::size_t n = sweep.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Entry& a = sweep[i];
            for (std::size_t j = i + 1; j < n; ++j) {
                const Entry& b = sweep[j];
                if (b.min > a.max) break;
                if (b.crossMin <= a.crossMax && a.crossMin <= b.crossMax) onPair(a.index, b.index);
            }
        }
    }

private:
    struct Entry {
        float min, max;            ///< along the sweep axis
        float crossMin, crossMax;  ///< along the other axis
        int index;
    };
    void ChooseAxis(const std::vector<Bounds>& bounds);
    void Sort(const std::vector<Bounds>& bounds);

    std::vector<int> order;
    std::vector<Entry> sweep;
    int axis = 1;  ///< 0: x, 1: y (a portrait arena spreads along y)
};
