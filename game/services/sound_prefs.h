#pragma once
// Where the two sound switches are kept ("BGMOn", "EffectOn"). Until the preference store is wired in,
// an in-memory table that lives as long as the process.
#include <string_view>

namespace SoundPrefs {
bool GetBool(std::string_view key, bool defaultValue);
void SetBool(std::string_view key, bool value);
/// Forgets every switch (tests; the store's erase-all).
void Clear();
}  // namespace SoundPrefs
