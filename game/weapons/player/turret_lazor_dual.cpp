/*
 * Drives two beams from a single clock, so that they act as one weapon: a firing plays one sound,
 * flashes both beams and opens both colliders under one shared closing timer. The timer and an
 * enemy contact both end in ColliderOff, which closes the pair together.
 */
#include "game/weapons/player/turret_lazor_dual.h"

#include "engine/core/time.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/saved/turret_type.h"
#include "game/weapons/battle_state.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/firing_clock.h"
#include "game/weapons/player/turret_lazor.h"
#include "game/weapons/turret_index.h"
#include "game/weapons/weapon_data.h"
#include "game/weapons/weapon_sounds.h"

void TurretLazorDual::OnEnable() {
    StartRoutine(ShootingStart());
    const int slot = turretIndex ? turretIndex->i_myEquippedIndex : -1;
    const std::string tag = Tags::PlayerMissile(slot);
    BeamParts::Tag(srLazorL.get(), tag);
    BeamParts::Tag(srLazorR.get(), tag);
    BeamParts::Hide(srLazorL.get());
    BeamParts::Hide(srLazorR.get());
}

Routine TurretLazorDual::ShootingStart() {
    // This wait adds to the clock's own lead of 0.1 s, so the first firing comes about 0.2 s after
    // activation at the earliest, and later if the battle is not yet running.
    co_await Seconds{kStartDelay};
    FiringClock::Start(WeaponData::ReloadTime(TurretType::kLazorDual), duration, total);
    for (;;) {
        if (FiringClock::Tick(duration, total, BattleState::Started())) Shooting();
        co_await NextFrame{};
    }
}

// The beams stay active from the template; only their colour and colliders change here.
static void FlashInPlace(ParticleSystem* muzzle, SpriteRenderer* beam) {
    if (muzzle) muzzle->Play();
    BeamParts::FlashInPlace(beam);
}

void TurretLazorDual::Shooting() {
    WeaponSounds::Play(WeaponSounds::Kind::FireLazor);
    FlashInPlace(ptcl_fireL.get(), srLazorL.get());
    FlashInPlace(ptcl_fireR.get(), srLazorR.get());
    ColliderON();
}

void TurretLazorDual::ColliderON() {
    BeamParts::SetBox(srLazorL.get(), true);
    BeamParts::SetBox(srLazorR.get(), true);
    // Drops a closing left over from the previous flash. With firings at 0 and 0.2 s, the old one
    // would come at 0.3 s and leave the second flash open for 0.1 s instead of 0.3 s.
    CancelInvoke(&TurretLazorDual::ColliderOff);
    Invoke(&TurretLazorDual::ColliderOff, TurretLazor::kColliderSeconds);
}

void TurretLazorDual::ColliderOff() {
    BeamParts::SetBox(srLazorL.get(), false);
    BeamParts::SetBox(srLazorR.get(), false);
}

void TurretLazorDual::OnTriggerEnter(Collider& other) {
    // Contacts with other tags leave the window open for the ships still to be reached.
    if (other.gameObject->tag == Tags::kEnemy) ColliderOff();
}
