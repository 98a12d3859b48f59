// Size-class free lists for coroutine frames: a routine that finishes returns its frame here and
// the next routine of the same size reuses it, so steady-state routines never touch the heap.
// An empty list is refilled with a slab of frames (at least 8 KiB, then as many again as the class
// already has), so that a new high of routines at once (a wave of pooled missiles firing for the
// first time) seldom allocates, and never once per routine.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "engine/routine/routine.h"

namespace {
constexpr std::size_t kClassSize = 64;
constexpr std::size_t kClasses = 64;  // frames up to 4 KiB are pooled
constexpr std::size_t kFirstSlabBytes = 8 * 1024;
// Slab header: a multiple of the default new alignment, so every frame after it keeps that alignment.
constexpr std::size_t kSlabHeader = alignof(std::max_align_t);
static_assert(kClassSize % alignof(std::max_align_t) == 0);

struct FreeNode {
    FreeNode* next;
};
struct Slab {
    Slab* next;
};
FreeNode* gFree[kClasses] = {};
std::size_t gFramesInClass[kClasses] = {};
Slab* gSlabs = nullptr;  ///< every slab, kept reachable for the process's lifetime
std::size_t gLive = 0;

std::size_t ClassOf(std::size_t size) {
    return std::max<std::size_t>(1, (size + kClassSize - 1) / kClassSize);
}

void Refill(std::size_t c) {
    const std::size_t frameBytes = c * kClassSize;
    const std::size_t count = std::max({std::size_t{1}, kFirstSlabBytes / frameBytes, gFramesInClass[c]});
    char* block = static_cast<char*>(::operator new(kSlabHeader + count * frameBytes));
    auto* slab = reinterpret_cast<Slab*>(block);
    slab->next = gSlabs;
    gSlabs = slab;
    for (std::size_t i = count; i-- > 0;) {
        auto* n = reinterpret_cast<FreeNode*>(block + kSlabHeader + i * frameBytes);
        n->next = gFree[c];
        gFree[c] = n;
    }
    gFramesInClass[c] += count;
}
}  // namespace

namespace RoutineFrames {
void* Allocate(std::size_t size) {
    ++gLive;
    std::size_t c = ClassOf(size);
    if (c < kClasses) {
        if (!gFree[c]) Refill(c);
        FreeNode* n = gFree[c];
        gFree[c] = n->next;
        return n;
    }
    return ::operator new(size);
}

void Free(void* p, std::size_t size) {
    --gLive;
    std::size_t c = ClassOf(size);
    if (c < kClasses) {
        auto* n = static_cast<FreeNode*>(p);
        n->next = gFree[c];
        gFree[c] = n;
        return;
    }
    ::operator delete(p);
}

std::size_t LiveFrames() {
    return gLive;
}
}  // namespace RoutineFrames
