/*
 * Forwards each call to whichever preference store is current at that moment and keeps no copy of
 * the values itself.
 */
#include "game/services/sound_prefs.h"

#include "engine/store/pref_store.h"
#include "game/saved/saved_keys.h"

namespace SoundPrefs {
bool GetBool(std::string_view key, bool defaultValue) {
    return PrefStore::Current().GetBool(key, defaultValue);
}
void SetBool(std::string_view key, bool value) {
    PrefStore::Current().SetBool(key, value);
}
void Clear() {
    PrefStore::Current().DeleteAll();
}
}  // namespace SoundPrefs
