#pragma once
// The four saved switches that both settings panels show (the pause menu and the hangar's settings):
// each switch is an ON and an OFF object, one of them shown as the switch stands.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

struct SettingsSwitchObjects {
    Ref<GameObject> musicOn, musicOff;
    Ref<GameObject> effectsOn, effectsOff;
    Ref<GameObject> reducedMotionOn, reducedMotionOff;
    Ref<GameObject> damageNumbersOn, damageNumbersOff;
};

/// Shows each switch as the sound manager (music and effects on without one), the motion switch and
/// the damage-number switch stand.
void ShowSettingsSwitches(const SettingsSwitchObjects& switches);
