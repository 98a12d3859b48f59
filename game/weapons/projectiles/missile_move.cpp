/*
 * Flies a player shot and reports how it ended. Enabling resets it, starts the per-frame Shoot
 * routine and schedules one PositionCheck. Leaving the arena and touching an enemy both end in the
 * shared explosion, which later calls DisableObject. Each path reports its ending before
 * exploding, because the explosion sets the flag that guards the report.
 */
#include "game/weapons/projectiles/missile_move.h"

#include "engine/fx/particle_system.h"
#include "engine/physics/collider.h"
#include "game/weapons/battle_state.h"
#include "game/weapons/battle_stats.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/projectiles/arena_bounds.h"
#include "game/weapons/projectiles/projectile_flight.h"

void MissileMove::OnEnable() {
    Initisize();
    Invoke(&MissileMove::PositionCheck, kFirstCheckDelay);
}

void MissileMove::OnDisable() {
    StopRoutine(corShoot);
}

void MissileMove::Initisize() {
    if (!myCirCol2d) myCirCol2d = gameObject->GetComponent<CircleCollider>();
    StopRoutine(corShoot);
    // The routine's first step comes a frame later, after the flag and the body have been reset
    // below.
    corShoot = StartRoutine(Shoot());
    isExplosionOnce = false;
    if (GameObject* body = go_missile.get(); body && !body->activeSelf()) body->SetActive(true);
}

Routine MissileMove::Shoot() {
    if (!BattleState::Running()) co_return;
    // The turret turns the shot and gives it its step after the request: fly from the next frame.
    co_await NextFrame{};
    for (;;) {
        if (ProjectileFlight::StepLeavesArena(transform(), moveDir, moveSpeed)) {
            if (!isExplosionOnce) BattleStats::PlayerShotEnded(BattleStats::PlayerShotEnd::Expired);
            HitAndDestroy();
            co_return;
        }
        co_await NextFrame{};
    }
}

// Runs once, 0.1 s after enabling, and ends a shot that is outside even if Shoot returned early
// because no battle was running.
void MissileMove::PositionCheck() {
    if (!ArenaBounds::IsOutside(transform().position())) return;
    if (!isExplosionOnce) BattleStats::PlayerShotEnded(BattleStats::PlayerShotEnd::Expired);
    HitAndDestroy();
}

void MissileMove::HitAndDestroy() {
    ProjectileFlight::Explode(*this, kExplosionSeconds);
}

void MissileMove::DisableObject() {
    gameObject->SetActive(false);
}

void MissileMove::OnTriggerEnter(Collider& other) {
    if (!other.gameObject->CompareTag(Tags::kEnemy)) return;
    if (!isExplosionOnce) {
        // The struck ship charges the hit only within reach of the player's ship.
        const GameObject* ship = BattleState::PlayerShip();
        // The comparison is strict: with a reach of 10, a hit at 9.9 counts as HitEnemy and one at
        // exactly 10 as OutOfReach. Without a player's ship it is OutOfReach too.
        const bool inReach =
            ship && Vector2::Distance(other.gameObject->transform.position(), ship->transform.position()) <
                        BattleState::EnemyDamageReach();
        BattleStats::PlayerShotEnded(inReach ? BattleStats::PlayerShotEnd::HitEnemy
                                             : BattleStats::PlayerShotEnd::OutOfReach);
    }
    HitAndDestroy();
}
