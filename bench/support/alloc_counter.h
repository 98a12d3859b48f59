#pragma once
// Counts every heap allocation of the benchmark process: the global allocation functions are
// replaced in alloc_counter.cpp, which every benchmark executable links.
#include <cstddef>

namespace AllocCounter {
/// Allocations since the process started.
std::size_t Count();
}  // namespace AllocCounter
