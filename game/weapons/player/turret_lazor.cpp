/*
 * Flashes a beam on the reload clock and opens its collider for a short window. A firing opens the
 * box and schedules ColliderOff, and a contact with an enemy ship calls the same method sooner.
 * Activation also tags the beam for its slot and hides it.
 */
#include "game/weapons/player/turret_lazor.h"

#include "engine/core/time.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/saved/turret_type.h"
#include "game/weapons/battle_state.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/firing_clock.h"
#include "game/weapons/turret_index.h"
#include "game/weapons/weapon_data.h"
#include "game/weapons/weapon_sounds.h"

void TurretLazor::OnEnable() {
    StartRoutine(ShootingStart());
    const int slot = turretIndex ? turretIndex->i_myEquippedIndex : -1;
    BeamParts::Tag(srLazor.get(), Tags::PlayerMissile(slot));
    BeamParts::Hide(srLazor.get());
}

Routine TurretLazor::ShootingStart() {
    // The reload time is read once per activation; a later change waits for the next one.
    FiringClock::Start(WeaponData::ReloadTime(TurretType::kLazor), duration, total);
    for (;;) {
        if (FiringClock::Tick(duration, total, BattleState::Started())) Shooting();
        co_await NextFrame{};
    }
}

void TurretLazor::Shooting() {
    if (ParticleSystem* p = ptcl_fire.get()) p->Play();
    WeaponSounds::Play(WeaponSounds::Kind::FireLazor);
    BeamParts::Flash(srLazor.get());
    ColliderON();
}

void TurretLazor::ColliderON() {
    BeamParts::SetBox(srLazor.get(), true);
    // One closing per flash: a pending one from an earlier flash must not cut this one short.
    CancelInvoke(&TurretLazor::ColliderOff);
    Invoke(&TurretLazor::ColliderOff, kColliderSeconds);
}

// A contact does not cancel the scheduled closing, which still runs later and sets the box to
// false a second time.
void TurretLazor::ColliderOff() {
    BeamParts::SetBox(srLazor.get(), false);
}

void TurretLazor::OnTriggerEnter(Collider& other) {
    if (other.gameObject->tag == Tags::kEnemy) ColliderOff();
}
