/*
 * Activation tags and hides the beam and starts a routine that lives for the rest of it. The
 * routine waits out the frame, starts the clock, hands the damage to the beam and then checks the
 * clock once per frame, flashing the beam when it is due.
 */
#include "game/weapons/enemy/enemy_turret_lazor.h"

#include "engine/core/time.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/weapons/beam_parts.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/enemy/enemy_beam.h"
#include "game/weapons/enemy/enemy_dmg_setting.h"
#include "game/weapons/enemy/enemy_lazor_self.h"
#include "game/weapons/firing_clock.h"

void EnemyTurretLazor::OnEnable() {
    StartRoutine(ShootingStart());
    BeamParts::Tag(srLazor.get(), Tags::kEnemyMissile);
    BeamParts::Hide(srLazor.get());
}

Routine EnemyTurretLazor::ShootingStart() {
    // The loadout writes the damage after creating the turret, later in this frame.
    co_await EndOfFrame{};
    // Sets `total` to 0.7 against a `duration` of 0.8.
    FiringClock::Start(kDuration, duration, total);
    if (!enemyDMGSetting) enemyDMGSetting = gameObject->GetComponent<EnemyDMGSetting>();
    // Without a setting component the damage already in the field is used.
    if (EnemyDMGSetting* setting = enemyDMGSetting.get()) f_enemyMissileDMG = setting->DMG;
    // Handed over once per activation, so a later change of `DMG` waits for the next one.
    EnemyBeam::GiveDamage(srLazor.get(), f_enemyMissileDMG);
    for (;;) {
        if (FiringClock::Tick(duration, total)) Shooting();
        co_await NextFrame{};
    }
}

void EnemyTurretLazor::Shooting() {
    EnemyBeam::FlashBeam(ptcl_fire.get(), srLazor.get());
}
