#pragma once
// Resumable routines as C++20 coroutines. A routine body is a function returning `Routine` that
// awaits NextFrame{}, Seconds{t} (scaled time, always at least one frame) or EndOfFrame{}.
// Component::StartRoutine runs the body at once up to its first wait; the scheduler resumes it.
// Coroutine frames come from a size-class free list, so steady-state routines never hit the heap.
#include <coroutine>
#include <cstddef>
#include <cstdint>

enum class WaitKind : uint8_t { None, NextFrame, Seconds, EndOfFrame, Unscaled };

namespace RoutineFrames {
void* Allocate(std::size_t size);
void Free(void* p, std::size_t size);
std::size_t LiveFrames();
}  // namespace RoutineFrames

class Routine {
  public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double waitSeconds = 0;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        static void* operator new(std::size_t size) { return RoutineFrames::Allocate(size); }
        static void operator delete(void* p, std::size_t size) { RoutineFrames::Free(p, size); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    /// Hands the coroutine over to the scheduler.
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_ = nullptr;
};

namespace detail {
template <WaitKind Kind>
struct WaitAwaiter {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Kind;
        h.promise().waitSeconds = seconds;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Resume on the next frame's routine step.
struct NextFrame : detail::WaitAwaiter<WaitKind::NextFrame> {};
/// Resume once `t` seconds of scaled time have passed (at least one frame later).
struct Seconds : detail::WaitAwaiter<WaitKind::Seconds> {
    explicit Seconds(double t) { seconds = t; }
};
/// Resume once `t` seconds of real (unscaled) time have passed.
struct SecondsRealtime : detail::WaitAwaiter<WaitKind::Unscaled> {
    explicit SecondsRealtime(double t) { seconds = t; }
};
/// Resume at the end of this frame, after rendering.
struct EndOfFrame : detail::WaitAwaiter<WaitKind::EndOfFrame> {};

/// Identity of a started routine; stale handles are harmless.
struct RoutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool IsEmpty() const { return generation == 0; }
    bool operator==(const RoutineHandle&) const = default;
};
