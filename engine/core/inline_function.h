/*
 * Erases the type of a callable by building it in a byte buffer and keeping two function pointers,
 * one that calls it and one that moves or destroys it. The converting constructor sets both and
 * Reset clears both, so a null invoke_ means empty. A move hands the callable over and leaves the
 * source empty.
 */
#pragma once
// A move-only callable stored inline (no heap), for per-frame records such as tween callbacks.
// A callable larger than the buffer fails to compile instead of allocating.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

template <typename Signature, std::size_t Capacity = 48>
class InlineFunction;

template <typename R, typename... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
  public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}  // NOLINT
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, InlineFunction>>>
    InlineFunction(F&& f) {  // NOLINT: implicit from lambdas, like std::function
        using Fn = std::decay_t<F>;
        static_assert(sizeof(Fn) <= Capacity, "callable too large for InlineFunction");
        static_assert(alignof(Fn) <= alignof(std::max_align_t));
        new (storage_) Fn(std::forward<F>(f));
        // A lambda without captures converts to a plain function pointer, so Fn, known only inside
        // this constructor, stays reachable through a void pointer.
        invoke_ = [](void* s, Args... args) -> R {
            return (*static_cast<Fn*>(s))(std::forward<Args>(args)...);
        };
        manage_ = [](void* dst, void* src, bool destroyOnly) {
            if (destroyOnly) {
                static_cast<Fn*>(src)->~Fn();
            } else {
                new (dst) Fn(std::move(*static_cast<Fn*>(src)));
                static_cast<Fn*>(src)->~Fn();
            }
        };
    }
    InlineFunction(InlineFunction&& o) noexcept { MoveFrom(o); }
    InlineFunction& operator=(InlineFunction&& o) noexcept {
        if (this != &o) {
            // The old callable must be destroyed first, since MoveFrom builds over storage_
            // without looking at what is there.
            Reset();
            MoveFrom(o);
        }
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    explicit operator bool() const { return invoke_ != nullptr; }
    // An empty object has a null invoke_, so test operator bool first wherever it may be empty.
    R operator()(Args... args) { return invoke_(storage_, std::forward<Args>(args)...); }
    void Reset() {
        if (manage_) manage_(nullptr, storage_, true);
        invoke_ = nullptr;
        manage_ = nullptr;
    }

  private:
    void MoveFrom(InlineFunction& o) {
        if (o.manage_) o.manage_(storage_, o.storage_, false);
        invoke_ = o.invoke_;
        manage_ = o.manage_;
        o.invoke_ = nullptr;
        o.manage_ = nullptr;
    }
    alignas(std::max_align_t) unsigned char storage_[Capacity];
    R (*invoke_)(void*, Args...) = nullptr;
    void (*manage_)(void*, void*, bool) = nullptr;
};
