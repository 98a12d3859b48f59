/*
 * Keeps two running totals of heap requests: one raised by the replaced operator new forms, the
 * other by the replaced C allocation functions. CountedAlloc itself gets memory from malloc or
 * aligned_alloc, so where the C functions are replaced, one new raises both totals. Frees are not
 * subtracted, so a caller measures a stretch of code by reading a total before and after it.
 */
#include "bench/support/alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> gAllocations{0};

// Shared by the operator new forms below; an align of 0 means ordinary alignment.
void* CountedAlloc(std::size_t size, std::size_t align = 0) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken for exhaustion below; one byte gives a real,
    // distinct pointer.
    if (size == 0) size = 1;
    // aligned_alloc wants a size that is a multiple of the alignment, so it is rounded up: 100
    // bytes at alignment 64 become 128.
    void* p = align > alignof(std::max_align_t)
                  ? std::aligned_alloc(align, (size + align - 1) / align * align)
                  : std::malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
}
}  // namespace

// The sanitizers bring their own malloc; replacing it there would bypass their checks.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TA_COUNT_MALLOC 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define TA_COUNT_MALLOC 0
#endif
#endif
#if !defined(TA_COUNT_MALLOC) && defined(__GLIBC__)
#define TA_COUNT_MALLOC 1
#endif
#ifndef TA_COUNT_MALLOC
#define TA_COUNT_MALLOC 0
#endif

namespace {
// Declared even when nothing is replaced, so MallocCount() still builds and returns 0. Constant
// initialization makes it usable by allocations that run before main.
std::atomic<std::size_t> gMallocs{0};
}  // namespace

namespace AllocCounter {
std::size_t Count() {
    return gAllocations.load(std::memory_order_relaxed);
}
std::size_t MallocCount() {
    return gMallocs.load(std::memory_order_relaxed);
}
bool CountsMalloc() {
    return TA_COUNT_MALLOC != 0;
}
}  // namespace AllocCounter

#if TA_COUNT_MALLOC
// glibc's own entry points, which its malloc, calloc, ... are aliases of. Defining the public names
// here makes every library in the process call these instead (symbol interposition).
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t align, std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size) {
    gMallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    gMallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
// Counts one per call, even when the block is resized in place.
void* realloc(void* p, std::size_t size) {
    gMallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
// Replaced along with the allocators so that blocks return to the same glibc heap they came from.
void free(void* p) {
    __libc_free(p);
}
void* memalign(std::size_t align, std::size_t size) {
    gMallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(align, size);
}
void* aligned_alloc(std::size_t align, std::size_t size) {
    gMallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(align, size);
}
int posix_memalign(void** out, std::size_t align, std::size_t size) {
    // The alignment must be a multiple of the pointer size and a power of two: with 8-byte
    // pointers, 24 passes the first test but fails the second (24 & 23 is 16). A rejected call is
    // not counted.
    if (align % sizeof(void*) != 0 || (align & (align - 1)) != 0) return 22;  // EINVAL
    gMallocs.fetch_add(1, std::memory_order_relaxed);
    void* p = __libc_memalign(align, size);
    // Errors come back as the return value, with *out left untouched; null for a size of 0 counts
    // as success.
    if (!p && size) return 12;  // ENOMEM
    *out = p;
    return 0;
}
}
#endif

void* operator new(std::size_t size) {
    return CountedAlloc(size);
}
void* operator new[](std::size_t size) {
    return CountedAlloc(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return CountedAlloc(size, static_cast<std::size_t>(align));
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return CountedAlloc(size, static_cast<std::size_t>(align));
}
// Turns the bad_alloc of CountedAlloc into null; the failed attempt is still counted.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedAlloc(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedAlloc(size);
    } catch (...) {
        return nullptr;
    }
}
// free() takes blocks from both malloc and aligned_alloc, so every delete form can ignore size and
// alignment.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
