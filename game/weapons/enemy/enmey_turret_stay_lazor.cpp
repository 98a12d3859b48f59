/*
 * The pulse is a loop of two callbacks: LazorFadeOff dims the beam and ends in LazorFadeOn, which
 * brightens it and ends in LazorFadeOff. Activation tags and sizes the beam, starts the loop and
 * schedules the damage hand-over; deactivation kills the tween and with it the loop.
 */
#include "game/weapons/enemy/enmey_turret_stay_lazor.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/weapons/beam_parts.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/enemy/enemy_dmg_setting.h"
#include "game/weapons/enemy/enmey_lazor_stay_self.h"

void EnmeyTurretStayLazor::OnEnable() {
    Setting();
}

void EnmeyTurretStayLazor::OnDisable() {
    // The pulse would otherwise keep running on the hidden beam and double up at the next activation.
    if (SpriteRenderer* beam = srLazor.get()) Tweens::Kill(beam->gameObject);
}

void EnmeyTurretStayLazor::Setting() {
    SpriteRenderer* beam = srLazor.get();
    BeamParts::Tag(beam, Tags::kEnemyMissile);
    // `Level` is read here, so changing it later leaves the length alone until Setting runs again.
    if (beam) beam->size = {kWidth, BeamParts::SteadyLength(Level)};
    LazorFadeOff();
    Invoke(&EnmeyTurretStayLazor::DMGSEtting, kDMGDelay);
}

void EnmeyTurretStayLazor::LazorFadeOff() {
    // The cast in the callback holds because the component passed along is `this`.
    BeamParts::PulseDim(srLazor.get(), this,
                        [](Component* c) { static_cast<EnmeyTurretStayLazor*>(c)->LazorFadeOn(); });
}

void EnmeyTurretStayLazor::LazorFadeOn() {
    BeamParts::PulseBright(srLazor.get(), this,
                           [](Component* c) { static_cast<EnmeyTurretStayLazor*>(c)->LazorFadeOff(); });
}

void EnmeyTurretStayLazor::DMGSEtting() {
    if (!enemyDMGSetting) enemyDMGSetting = gameObject->GetComponent<EnemyDMGSetting>();
    // Without a setting component the beam gets the value already in `f_enemyMissileDMG`.
    if (EnemyDMGSetting* setting = enemyDMGSetting.get()) f_enemyMissileDMG = setting->DMG;
    if (SpriteRenderer* beam = srLazor.get())
        if (auto* self = beam->gameObject->GetComponent<EnmeyLazorStaySelf>())
            self->f_dmg = f_enemyMissileDMG;
}
