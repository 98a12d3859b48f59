/*
 * Activation tags and hides both beams and starts a routine that passes on the damage and then
 * counts frame time. When the time is up, Shooting sends each muzzle and beam pair through
 * FlashBeam, which shows the beam and opens its hit collider.
 */
#include "game/weapons/enemy_turret_lazor_dual.h"

#include "engine/core/time.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/enemy_dmg_setting.h"
#include "game/weapons/enemy_lazor_self.h"
#include "game/weapons/turret_lazor.h"

namespace {
// Null for a missing beam as well as for one without the component, so callers need a single
// check.
EnemyLazorSelf* SelfOf(SpriteRenderer* beam) {
    return beam ? beam->gameObject->GetComponent<EnemyLazorSelf>() : nullptr;
}

void FlashBeam(ParticleSystem* muzzle, SpriteRenderer* beam) {
    if (muzzle) muzzle->Play();
    BeamParts::Flash(beam);
    // The collider is opened on each flash, which gives every flash its own chance to hit.
    if (EnemyLazorSelf* self = SelfOf(beam)) self->ColliderOn();
}
}  // namespace

void EnemyTurretLazorDual::OnEnable() {
    StartRoutine(ShootingStart());
    BeamParts::Tag(srLazorL.get(), Tags::kEnemyMissile);
    BeamParts::Tag(srLazorR.get(), Tags::kEnemyMissile);
    BeamParts::Hide(srLazorL.get());
    BeamParts::Hide(srLazorR.get());
}

Routine EnemyTurretLazorDual::ShootingStart() {
    co_await EndOfFrame{};
    duration = kDuration;
    // Starts at 0.7, so with frames of 0.04 s the sums are 0.74, 0.78 and 0.82, and the third pass
    // fires.
    total = kDuration - 0.1f;
    if (!enemyDMGSetting) enemyDMGSetting = gameObject->GetComponent<EnemyDMGSetting>();
    if (EnemyDMGSetting* setting = enemyDMGSetting.get()) f_enemyMissileDMG = setting->DMG;
    if (EnemyLazorSelf* self = SelfOf(srLazorL.get())) self->f_enemyMissileDMG = f_enemyMissileDMG;
    if (EnemyLazorSelf* self = SelfOf(srLazorR.get())) self->f_enemyMissileDMG = f_enemyMissileDMG;
    for (;;) {
        total += Time::deltaTime;
        if (total > duration) {
            Shooting();
            // The excess is dropped: firing at 0.83 loses 0.03 s, and a long frame causes one
            // flash instead of several.
            total = 0;
        }
        // Hands control back until the next frame; without it the endless loop would never return.
        co_await NextFrame{};
    }
}

void EnemyTurretLazorDual::Shooting() {
    FlashBeam(ptcl_fireL.get(), srLazorL.get());
    FlashBeam(ptcl_fireR.get(), srLazorR.get());
}
