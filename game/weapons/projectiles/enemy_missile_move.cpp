/*
 * Flies an enemy shot and settles who it hits. Enabling resets the shot, starts the Shoot routine
 * and records which roster ship is nearest as the shooter; a timed PositionCheck follows. Expiry
 * hides the shot at once through JustDisable, while leaving the arena or touching a ship goes
 * through the shared explosion. The flag isExplosionOnce links these paths: it is cleared on
 * enabling, set by whichever ending comes first, and keeps the ending from being reported twice.
 */
#include "game/weapons/projectiles/enemy_missile_move.h"

#include "engine/core/time.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/collider.h"
#include "game/weapons/battle_state.h"
#include "game/weapons/battle_stats.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/hit_event.h"
#include "game/weapons/projectiles/arena_bounds.h"
#include "game/weapons/projectiles/projectile_flight.h"

void EnemyMissileMove::OnEnable() {
    Initisize();
    Invoke(&EnemyMissileMove::PositionCheck, kFirstCheckDelay);
}

void EnemyMissileMove::OnDisable() {
    StopRoutine(corShoot);
}

void EnemyMissileMove::Initisize() {
    if (!myCirCol2d) myCirCol2d = gameObject->GetComponent<CircleCollider>();
    // Off until the shooter is known, so the muzzle's own ship cannot be touched first.
    if (CircleCollider* collider = myCirCol2d.get()) collider->SetEnabled(false);
    StopRoutine(corShoot);
    // Shoot waits a frame before its first step, so the resets below are in place before the shot
    // moves.
    corShoot = StartRoutine(Shoot());
    isExplosionOnce = false;
    if (GameObject* body = go_missile.get(); body && !body->activeSelf()) body->SetActive(true);
    moveSpeed = kSpeed;
    MyParentCheck();
}

Routine EnemyMissileMove::Shoot() {
    // Without a running battle the shot gets neither movement nor expiry; PositionCheck still
    // runs.
    if (!BattleState::Running()) co_return;
    float life = 0;
    co_await NextFrame{};
    for (;;) {
        // Life counts seconds but movement counts frames: at 60 frames per second, 5 s is 300
        // steps of 0.07, or 21 units.
        life += Time::deltaTime;
        if (life > kLifeSeconds) {
            BattleStats::EnemyShotEnded(BattleStats::EnemyShotEnd::Expired);
            JustDisable();
            co_return;
        }
        if (ProjectileFlight::StepLeavesArena(transform(), moveDir, moveSpeed)) {
            if (!isExplosionOnce) BattleStats::EnemyShotEnded(BattleStats::EnemyShotEnd::Expired);
            HitAndDestroy();
            co_return;
        }
        co_await NextFrame{};
    }
}

// Works apart from Shoot, so it also catches a shot that lies outside while no flight routine is
// running.
void EnemyMissileMove::PositionCheck() {
    if (!ArenaBounds::IsOutside(transform().position())) return;
    if (!isExplosionOnce) BattleStats::EnemyShotEnded(BattleStats::EnemyShotEnd::Expired);
    HitAndDestroy();
}

void EnemyMissileMove::HitAndDestroy() {
    ProjectileFlight::Explode(*this, kExplosionSeconds);
}

void EnemyMissileMove::DisableObject() {
    gameObject->SetActive(false);
}

void EnemyMissileMove::JustDisable() {
    StopAllRoutines();
    corShoot = {};
    // Set although nothing explodes, so that a late contact or check neither reports a second
    // ending nor starts the explosion.
    isExplosionOnce = true;
    if (GameObject* body = go_missile.get()) body->SetActive(false);
    gameObject->SetActive(false);
}

int EnemyMissileMove::NearestRosterIndex(Vector2 p) {
    int index = 0;
    const std::vector<Ref<GameObject>>* roster = BattleState::EnemyRoster();
    if (!roster) return index;
    float nearest = kShooterSearch;
    for (std::size_t i = 0; i < roster->size(); ++i) {
        GameObject* ship = (*roster)[i].get();
        // Empty entries are skipped but still counted, so the result stays a roster position:
        // distances 4, empty, 2 give index 2.
        if (!ship) continue;
        // Compares local positions, which is meaningful only while the shot and the ships share a
        // parent frame.
        float d = Vector2::Distance(p, ship->transform.localPosition);
        if (d < nearest) {
            nearest = d;
            index = static_cast<int>(i);
        }
    }
    return index;
}

void EnemyMissileMove::MyParentCheck() {
    // Kept as an index, so the comparison in HitEnemyCheck relies on the roster keeping its order
    // during the flight.
    i_index = NearestRosterIndex(transform().localPosition);
    if (CircleCollider* collider = myCirCol2d.get()) collider->SetEnabled(true);
}

void EnemyMissileMove::HitEnemyCheck() {
    const std::vector<Ref<GameObject>>* roster = BattleState::EnemyRoster();
    if (!roster) return;
    // The struck ship is found by nearness, not from the touched collider. With shooter 2, a
    // nearest index of 2 loses the shot, while 4 passes the damage to entry 4.
    int struck = NearestRosterIndex(transform().localPosition);
    if (!isExplosionOnce)
        BattleStats::EnemyShotEnded(struck == i_index ? BattleStats::EnemyShotEnd::HitOwnShooter
                                                      : BattleStats::EnemyShotEnd::HitOtherEnemy);
    if (struck == i_index) return;  // its own shooter: nobody is hurt
    // The search also answers 0 for an empty roster, which this check catches.
    if (static_cast<std::size_t>(struck) >= roster->size()) return;
    GameObject* ship = (*roster)[static_cast<std::size_t>(struck)].get();
    if (!ship) return;
    // Both named locals live until the function returns, so they are still in place while
    // HitEnemyShip runs; unnamed temporaries would already be gone.
    BattleStats::ChargeBetweenEnemies between;
    HitEvents::From from(transform().position());
    BattleState::HitEnemyShip(*ship, f_myDMG);
}

void EnemyMissileMove::OnTriggerEnter(Collider& other) {
    GameObject* touched = other.gameObject;
    if (touched->CompareTag(Tags::kPlayer)) {
        if (!isExplosionOnce) BattleStats::EnemyShotEnded(BattleStats::EnemyShotEnd::HitPlayer);
        BattleStats::ChargeFrom source(i_kind);
        HitEvents::From from(transform().position());
        BattleState::HitPlayer(f_myDMG);
        HitAndDestroy();
    } else if (touched->CompareTag(Tags::kEnemy)) {
        // Must come before HitAndDestroy, which sets isExplosionOnce and would silence the report
        // of this ending.
        HitEnemyCheck();
        HitAndDestroy();
    }
}
