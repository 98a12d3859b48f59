#pragma once
// Where the two sound switches are kept ("BGMOn", "EffectOn"): the preference store, so they survive
// a restart and are erased with the rest of the saved data.
#include <string_view>

namespace SoundPrefs {
bool GetBool(std::string_view key, bool defaultValue);
void SetBool(std::string_view key, bool value);
/// The store's erase-all (every saved key, not only the switches).
void Clear();
}  // namespace SoundPrefs
