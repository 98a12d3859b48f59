#pragma once
#include <cstdint>

/// Generation-checked identity of a GameObject: a slot index and the slot's generation when the
/// object was created. A handle to a destroyed object never matches a later object in the same slot.
struct ObjectHandle {
    uint32_t index = 0;
    uint32_t generation = 0;  ///< 0 is never issued, so a default handle is empty.
    constexpr bool operator==(const ObjectHandle&) const = default;
    constexpr bool IsEmpty() const { return generation == 0; }
};
