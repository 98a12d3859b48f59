/*
 * Makes pairs of ON and OFF objects match the current switch values; it changes no switch itself,
 * so callers run it again after a change.
 */
#include "game/services/settings_switches.h"

#include "game/services/damage_number_prefs.h"
#include "game/services/motion_prefs.h"
#include "game/services/sound_manager.h"

namespace {
void ShowPair(const Ref<GameObject>& on, const Ref<GameObject>& off, bool isOn) {
    // Each side is tested separately, so a missing object does not stop its partner from updating.
    if (GameObject* go = on.get()) go->SetActive(isOn);
    if (GameObject* go = off.get()) go->SetActive(!isOn);
}
}  // namespace

void ShowSettingsSwitches(const SettingsSwitchObjects& switches) {
    const SoundManager* sound = SoundManager::Instance;
    ShowPair(switches.musicOn, switches.musicOff, !sound || sound->isBGMOn);
    ShowPair(switches.effectsOn, switches.effectsOff, !sound || sound->isEffectOn);
    ShowPair(switches.reducedMotionOn, switches.reducedMotionOff, MotionPrefs::Reduced());
    ShowPair(switches.damageNumbersOn, switches.damageNumbersOff, DamageNumberPrefs::Shown());
}
