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
    /// Room for `n` entries in every buffer.
    void Reserve(std::size_t n) {
        order.reserve(n);
        sweep.reserve(n);
        hits.reserve(n);
    }

    /// Calls onPair(i, j) once for every pair of indices whose bounds touch; `bounds` is indexed
    /// like the entries added.
    template <typename OnPair>
    void FindPairs(const std::vector<Bounds>& bounds, OnPair&& onPair) {
        Sort(bounds);
        const std::size_t n = sweep.size();
        hits.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const Entry a = sweep[i];
            // The cross-axis test is a coin flip for the branch predictor: note every candidate and
            // advance only on a hit, without branching.
            std::size_t count = 0;
            for (std::size_t j = i + 1; j < n && sweep[j].min <= a.max; ++j) {
                hits[count] = static_cast<int>(j);
                count += static_cast<std::size_t>(sweep[j].crossMin <= a.crossMax) &
                         static_cast<std::size_t>(a.crossMin <= sweep[j].crossMax);
            }
            for (std::size_t k = 0; k < count; ++k) onPair(a.index, sweep[hits[k]].index);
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
    std::vector<int> hits;  ///< scratch: positions in `sweep` that touch the current entry
    int axis = 1;           ///< 0: x, 1: y (a portrait arena spreads along y)
};
