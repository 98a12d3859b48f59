#pragma once
// Weak handle to a GameObject or to a component on one. Reads as empty once the object is destroyed,
// so it is the type for any reference that can outlive its target.
#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/core/object_handle.h"
#include "engine/core/world.h"

template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}           // NOLINT
    Ref(T* target) { Set(target); }  // NOLINT: implicit, like assigning a pointer
    Ref& operator=(T* target) {
        Set(target);
        return *this;
    }
    T* get() const { return ptr_ && World::IsAlive(handle_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    ObjectHandle handle() const { return handle_; }

  private:
    void Set(T* target) {
        ptr_ = target;
        if (!target) {
            handle_ = {};
        } else if constexpr (std::is_same_v<std::remove_const_t<T>, GameObject>) {
            handle_ = target->handle();
        } else {
            handle_ = target->gameObject->handle();
        }
    }
    T* ptr_ = nullptr;
    ObjectHandle handle_;
};
