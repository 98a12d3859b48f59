/*
 * Fires volleys of three shots from the left, right and centre muzzles. ShootingStart is an
 * endless routine that waits briefly, then asks the firing clock each frame whether a volley is
 * due. Shooting aims the barrels again and launches one pooled shot per muzzle with the heading
 * and step held for that barrel.
 */
#include "game/intro/intro_triple_turret.h"

#include "engine/fx/particle_system.h"
#include "engine/pool/object_pool.h"
#include "game/intro/intro_missile_move.h"
#include "game/weapons/barrel_geometry.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/firing_clock.h"
#include "game/weapons/pool_manager.h"
#include "game/weapons/weapon_sounds.h"

namespace {
/// Every demonstration shot is charged as the first slot's.
constexpr int kShotSlot = 0;

GameObject* Launch(ObjectPool& pool, Vector3 at, float heading, Vector2 step) {
    GameObject* shot = pool.Get(at, 0);
    if (!shot) return nullptr;
    // The step is in the shot's own frame, so this rotation is what turns it onto the barrel's
    // line; FlightDirection works out the same direction for placing the enemies.
    shot->transform.SetRotation(heading);
    // The enemy reads its damage from this tag: 5 of its 30 hit points, so six shots destroy it.
    shot->tag = Tags::PlayerMissile(kShotSlot);
    if (auto* move = shot->GetComponent<IntroMissileMove>()) move->moveDir = {step.x, step.y, 0};
    shot->transform.localScale = {1, 1, 1};
    return shot;
}
}  // namespace

Routine IntroTripleTurret::ShootingStart() {
    co_await Seconds{kStartWait};
    // No battle-start gate: it fires from the moment the ship starts it.
    FiringClock::Start(kDuration, duration, total);
    for (;;) {
        if (FiringClock::Tick(duration, total)) Shooting();
        co_await NextFrame{};
    }
}

float IntroTripleTurret::GetDegree(Vector3 from, Vector3 to) const {
    return GunGetDegree(from, to);
}

void IntroTripleTurret::MissilePositionSetting() {
    AimTripleBarrels(*this);
}

void IntroTripleTurret::Shooting() {
    WeaponSounds::Play(WeaponSounds::Kind::FireNormal);
    MissilePositionSetting();
    PoolManager* pools = PoolManager::Instance;
    ParticleSystem* left = ptcl_fireL.get();
    ParticleSystem* right = ptcl_fireR.get();
    GameObject* middle = trCenterFire.get();
    if (!pools || !left || !right || !middle) return;
    ObjectPool& pool = pools->pool_playerMissileNormal;
    // The muzzle effect plays only if the pool gave a shot.
    if (Launch(pool, left->transform().position(), zL, moveDirL)) left->Play();
    if (Launch(pool, right->transform().position(), zR, moveDirR)) right->Play();
    Launch(pool, middle->transform.position(), zC, moveDirC);
}
