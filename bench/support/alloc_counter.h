#pragma once
// Counts every heap allocation of the benchmark process: the global allocation functions are
// replaced in alloc_counter.cpp, which every benchmark executable links. The C library's malloc
// family is replaced there too (forwarding to glibc's own), so allocations made by C code (SDL,
// SQLite, fmt's buffers) are seen as well.
#include <cstddef>

namespace AllocCounter {
/// `operator new` allocations since the process started.
std::size_t Count();
/// C-library allocations (malloc, calloc, realloc, aligned forms) since the process started, those
/// behind `operator new` included; 0 when the C library's functions could not be replaced (a
/// sanitizer build).
std::size_t MallocCount();
/// True when MallocCount() counts.
bool CountsMalloc();
}  // namespace AllocCounter
