/*
 * Flies a shot from its activation until it meets an enemy or leaves the view. Shoot steps it once
 * a frame and tests the edge after each step, while PositionCheck makes a single extra test 0.1 s
 * after activation. A hit and an edge both end in HitAndDestroy.
 */
#include "game/intro/intro_missile_move.h"

#include "engine/physics/collider.h"
#include "game/intro/intro.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/projectiles/arena_bounds.h"
#include "game/weapons/projectiles/projectile_flight.h"
#include "game/weapons/weapon_sounds.h"

bool IntroMissileMove::IsOffScreen(Vector2 p) {
    const Intro* intro = Intro::Instance;
    return intro && ArenaBounds::IsOutside(p, intro->f_wideEndX, intro->f_wideEndY);
}

void IntroMissileMove::OnEnable() {
    Initisize();
    Invoke(&IntroMissileMove::PositionCheck, kFirstCheckDelay);
}

void IntroMissileMove::OnDisable() {
    StopRoutine(corShoot);
}

void IntroMissileMove::Initisize() {
    if (!myCirCol2d) myCirCol2d = gameObject->GetComponent<CircleCollider>();
    // Activation starts a new flight, and an older routine left running would move the shot twice
    // a frame.
    StopRoutine(corShoot);
    corShoot = StartRoutine(Shoot());
    // The flag and the hidden body belong to the previous flight, so a shot used again starts with
    // both reset.
    isExplosionOnce = false;
    if (GameObject* body = go_missile.get(); body && !body->activeSelf()) body->SetActive(true);
}

Routine IntroMissileMove::Shoot() {
    // The turret turns the shot and gives it its step after the request: fly from the next frame.
    co_await NextFrame{};
    for (;;) {
        ProjectileFlight::Step(transform(), moveDir, moveSpeed);
        if (IsOffScreen(transform().position())) {
            HitAndDestroy();
            co_return;
        }
        co_await NextFrame{};
    }
}

void IntroMissileMove::PositionCheck() {
    if (IsOffScreen(transform().position())) HitAndDestroy();
}

void IntroMissileMove::HitAndDestroy() {
    ProjectileFlight::Explode(*this, kExplosionSeconds);
}

void IntroMissileMove::DisableObject() {
    gameObject->SetActive(false);
}

void IntroMissileMove::OnTriggerEnter(Collider& other) {
    // Touching an object with another tag neither stops the shot nor makes a sound.
    if (!other.gameObject->CompareTag(Tags::kEnemy)) return;
    WeaponSounds::Play(WeaponSounds::Kind::PlayerHit);
    HitAndDestroy();
}
