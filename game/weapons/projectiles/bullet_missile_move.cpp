/*
 * Grows a missile on the player's hull with a scale tween, then hands it back to its former parent
 * and flies it one step per frame. Enabling starts the growth, the tween's end calls ShootStart,
 * and that starts the Shoot routine. Leaving the arena or touching an enemy ends the flight
 * through the shared explosion, which disables the object after a delay.
 */
#include "game/weapons/projectiles/bullet_missile_move.h"

#include "engine/fx/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "game/weapons/battle_state.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/projectiles/arena_bounds.h"
#include "game/weapons/projectiles/projectile_flight.h"
#include "game/weapons/weapon_sounds.h"

namespace {
constexpr float kGrowDelay = 0.5f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kExplosionSeconds = 0.4f;
}  // namespace

void BulletMissileMove::OnEnable() {
    Initisize();
}

void BulletMissileMove::OnDisable() {
    // Growth and flight are separate mechanisms, so both are stopped here; the shot may be
    // disabled during either.
    if (GameObject* body = go_missile.get()) Tweens::Kill(body);
    StopRoutine(corShoot);
}

void BulletMissileMove::Initisize() {
    GameObject* hull = BattleState::PlayerHull();
    if (!hull) return;
    if (!myCirCol2d) myCirCol2d = gameObject->GetComponent<CircleCollider>();
    // Must be read before the move to the hull, since ShootStart returns the shot to this parent.
    tr_originalParent = gameObject->parent();
    gameObject->SetParent(hull, true);
    isExplosionOnce = false;
    GameObject* body = go_missile.get();
    if (!body) return;
    body->transform.localScale = {0, 0, 0};
    body->SetActive(true);
    // The callback runs later, so it holds a Ref and looks the shot up again instead of keeping a
    // bare pointer.
    Ref<BulletMissileMove> self = this;
    // The delay of 0.5 s and the growth of 0.5 s put the launch about 1 s after enabling.
    Tweens::Scale(body->transform, 1, kGrowSeconds).Delay(kGrowDelay).OnComplete([self] {
        if (BulletMissileMove* shot = self.get()) shot->ShootStart();
    });
}

void BulletMissileMove::ShootStart() {
    if (!gameObject->activeInHierarchy()) return;
    gameObject->SetParent(tr_originalParent.get(), true);
    if (ParticleSystem* tail = ptcl_tail.get()) tail->Play();
    StopRoutine(corShoot);
    corShoot = StartRoutine(Shoot());
}

Routine BulletMissileMove::Shoot() {
    co_await NextFrame{};
    for (;;) {
        if (ProjectileFlight::StepLeavesArena(transform(), moveDir, moveSpeed)) {
            HitAndDestroy();
            co_return;
        }
        co_await NextFrame{};
    }
}

void BulletMissileMove::HitAndDestroy() {
    WeaponSounds::Play(WeaponSounds::Kind::Hit);
    ProjectileFlight::Explode(*this, kExplosionSeconds);
}

void BulletMissileMove::DisableObject() {
    gameObject->SetActive(false);
}

void BulletMissileMove::OnTriggerEnter(Collider& other) {
    if (other.gameObject->CompareTag(Tags::kEnemy)) HitAndDestroy();
}
