/*
 * Runs the firing loop shared by the timed guns and hands out their projectiles. Activation starts
 * a routine that ticks the clock once a frame and calls the virtual Fire; the turret's own code
 * then aims and calls Launch for each shot it wants.
 */
#include "game/weapons/player/gun_turret.h"

#include "engine/core/time.h"
#include "engine/pool/object_pool.h"
#include "game/weapons/battle_state.h"
#include "game/weapons/battle_stats.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/firing_clock.h"
#include "game/weapons/projectiles/missile_move.h"
#include "game/weapons/turret_index.h"
#include "game/weapons/weapon_data.h"

void GunTurret::OnEnable() {
    StartRoutine(ShootingStart());
}

float GunTurret::Cadence() const {
    return WeaponData::ReloadTime(TurretTypeIndex());
}

Routine GunTurret::ShootingStart() {
    if (StartDelay() > 0) co_await Seconds{StartDelay()};
    // The cadence is read here once per run of the routine, so a changed reload time has no effect
    // until the next activation.
    FiringClock::Start(Cadence(), duration, total);
    for (;;) {
        if (FiringClock::Tick(duration, total, BattleState::Started())) Fire();
        co_await NextFrame{};
    }
}

int GunTurret::Slot() const {
    TurretIndex* index = IndexRef().get();
    return index ? index->i_myEquippedIndex : -1;
}

Vector3 GunTurret::ShipCentre() const {
    if (GameObject* ship = BattleState::PlayerShip()) return ship->transform.position();
    return transform().position();
}

GameObject* GunTurret::Launch(ObjectPool& pool, Vector3 at, float heading, Vector2 step) {
    GameObject* shot = pool.Get(at, 0);
    // An empty pool ends the launch before the shot is counted in the battle statistics.
    if (!shot) return nullptr;
    shot->transform.SetRotation(heading);
    shot->tag = Tags::PlayerMissile(Slot());
    BattleStats::PlayerShotFired();
    if (auto* move = shot->GetComponent<MissileMove>()) move->moveDir = {step.x, step.y, 0};
    return shot;
}
