#pragma once
// The "reduced motion" switch: with it on, the screen does not shake and hits and deaths do not
// flash. Kept in the preference store under a key of its own, beside the sound switches, and read
// once per battle (a hit must not cost a store read).
#include <string_view>

#include "game/saved/saved_keys.h"

namespace MotionPrefs {
inline constexpr std::string_view kReducedMotionKey = SavedKeys::kReducedMotion;

/// The switch as last loaded or set; off until loaded.
bool Reduced();
/// Reads the switch from the store (at the start of each battle).
void Load();
/// Sets the switch and saves it at once.
void SetReduced(bool value);
/// Forgets the loaded value (the switch reads off until the next Load).
void Reset();
}  // namespace MotionPrefs
