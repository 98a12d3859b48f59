/*
 * Drives two beams from one routine and one clock. Activation tags and hides both beams; after the
 * end of the frame the routine gives them the same damage, then flashes them together each time
 * the clock is due.
 */
#include "game/weapons/enemy/enemy_turret_lazor_dual.h"

#include "engine/core/time.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/weapons/beam_parts.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/enemy/enemy_beam.h"
#include "game/weapons/enemy/enemy_dmg_setting.h"
#include "game/weapons/enemy/enemy_lazor_self.h"
#include "game/weapons/firing_clock.h"

void EnemyTurretLazorDual::OnEnable() {
    StartRoutine(ShootingStart());
    BeamParts::Tag(srLazorL.get(), Tags::kEnemyMissile);
    BeamParts::Tag(srLazorR.get(), Tags::kEnemyMissile);
    BeamParts::Hide(srLazorL.get());
    BeamParts::Hide(srLazorR.get());
}

Routine EnemyTurretLazorDual::ShootingStart() {
    // By the end of the frame both beams are tagged and hidden, and a damage value written later
    // in this frame can be read.
    co_await EndOfFrame{};
    FiringClock::Start(kDuration, duration, total);
    if (!enemyDMGSetting) enemyDMGSetting = gameObject->GetComponent<EnemyDMGSetting>();
    if (EnemyDMGSetting* setting = enemyDMGSetting.get()) f_enemyMissileDMG = setting->DMG;
    EnemyBeam::GiveDamage(srLazorL.get(), f_enemyMissileDMG);
    EnemyBeam::GiveDamage(srLazorR.get(), f_enemyMissileDMG);
    for (;;) {
        // Both beams share `duration` and `total`, so they cannot drift apart.
        if (FiringClock::Tick(duration, total)) Shooting();
        co_await NextFrame{};
    }
}

void EnemyTurretLazorDual::Shooting() {
    // Each muzzle and beam pair is passed on separately, with null for a missing part.
    EnemyBeam::FlashBeam(ptcl_fireL.get(), srLazorL.get());
    EnemyBeam::FlashBeam(ptcl_fireR.get(), srLazorR.get());
}
