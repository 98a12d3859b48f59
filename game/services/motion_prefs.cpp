/*
 * Keeps the switch in a variable so that Reduced needs no store access; Load fills it, and
 * SetReduced updates both copies.
 */
#include "game/services/motion_prefs.h"

#include "engine/store/pref_store.h"

namespace MotionPrefs {
namespace {
bool reduced = false;
}  // namespace

bool Reduced() {
    return reduced;
}
void Load() {
    reduced = PrefStore::Current().GetBool(kReducedMotionKey, false);
}
void SetReduced(bool value) {
    reduced = value;
    PrefStore::Current().SetBool(kReducedMotionKey, value);
}
void Reset() {
    reduced = false;
}
}  // namespace MotionPrefs
