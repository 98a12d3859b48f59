/*
 * Keeps one flag in the preference store, read as false until MarkSeen sets it.
 */
#include "game/services/reach_hint_prefs.h"

#include "engine/store/pref_store.h"

namespace ReachHintPrefs {
bool Seen() {
    return PrefStore::Current().GetBool(kReachHintSeenKey, false);
}
void MarkSeen() {
    PrefStore::Current().SetBool(kReachHintSeenKey, true);
}
}  // namespace ReachHintPrefs
