#pragma once
// The "damage numbers" switch: with it on, every damaging hit in battle shows a small number at the
// hit. Kept in the preference store under a key of its own, beside the motion and sound switches,
// saved at once when flipped (pause menu or hangar settings) and read once per battle.
#include <string_view>

#include "game/saved/saved_keys.h"

namespace DamageNumberPrefs {
inline constexpr std::string_view kDamageNumbersKey = SavedKeys::kDamageNumbers;

/// The switch as last loaded or set; on until loaded.
bool Shown();
/// Reads the switch from the store (on by default).
void Load();
/// Sets the switch and saves it at once.
void SetShown(bool value);
/// Forgets the loaded value (the switch reads on until the next Load).
void Reset();
}  // namespace DamageNumberPrefs
