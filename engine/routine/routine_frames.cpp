// Size-class free lists for coroutine frames: a routine that finishes returns its frame here and
// the next routine of the same size reuses it, so steady-state routines never touch the heap.
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/routine/routine.h"

namespace {
constexpr std::size_t kClassSize = 64;
constexpr std::size_t kClasses = 64;  // frames up to 4 KiB are pooled

struct FreeNode {
    FreeNode* next;
};
FreeNode* gFree[kClasses] = {};
std::size_t gLive = 0;

std::size_t ClassOf(std::size_t size) { return (size + kClassSize - 1) / kClassSize; }
}  // namespace

namespace RoutineFrames {
void* Allocate(std::size_t size) {
    ++gLive;
    std::size_t c = ClassOf(size);
    if (c < kClasses) {
        if (FreeNode* n = gFree[c]) {
            gFree[c] = n->next;
            return n;
        }
        return ::operator new(c * kClassSize);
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

std::size_t LiveFrames() { return gLive; }
}  // namespace RoutineFrames
