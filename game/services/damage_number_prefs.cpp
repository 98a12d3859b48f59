/*
 * Keeps the switch in one variable, so asking for it during battle needs no store read.
 */
#include "game/services/damage_number_prefs.h"

#include "engine/store/pref_store.h"

namespace DamageNumberPrefs {
namespace {
bool shown = true;
}  // namespace

bool Shown() {
    return shown;
}
void Load() {
    shown = PrefStore::Current().GetBool(kDamageNumbersKey, true);
}
void SetShown(bool value) {
    shown = value;
    PrefStore::Current().SetBool(kDamageNumbersKey, value);
}
// The store is untouched, so the next Load brings the saved choice back.
void Reset() {
    shown = true;
}
}  // namespace DamageNumberPrefs
