/*
 * Runs the firing loop shared by the enemy guns: activation starts a routine that ticks a clock
 * once a frame and calls Fire when it is due. By default that leads to the derived gun's Shooting,
 * which aims and can send its shot through Launch.
 */
#include "game/weapons/enemy/enemy_gun_turret.h"

#include "engine/core/time.h"
#include "engine/pool/object_pool.h"
#include "game/weapons/barrel_geometry.h"
#include "game/weapons/battle_stats.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/enemy/enemy_dmg_setting.h"
#include "game/weapons/firing_clock.h"
#include "game/weapons/projectiles/enemy_missile_move.h"
#include "game/weapons/weapon_kind.h"

void EnemyGunTurret::OnEnable() {
    StartRoutine(ShootingStart());
}

float EnemyGunTurret::GetDegree(Vector3 from, Vector3 to) const {
    return GunGetDegree(from, to);
}

// Gives the object itself when it has no parent, and null for null.
GameObject* EnemyGunTurret::RootOf(GameObject* o) {
    while (o && o->parent()) o = o->parent();
    return o;
}

Routine EnemyGunTurret::ShootingStart() {
    co_await EndOfFrame{};
    FiringClock::Start(Cadence(), duration, total);
    FindOrigin();
    if (!enemyDMGSetting) enemyDMGSetting = gameObject->GetComponent<EnemyDMGSetting>();
    // Copied once per start, so a later change to the setting does not reach a running routine.
    if (EnemyDMGSetting* setting = enemyDMGSetting.get()) f_enemyMissileDMG = setting->DMG;
    for (;;) {
        if (FiringClock::Tick(duration, total)) Fire();
        co_await NextFrame{};
    }
}

GameObject* EnemyGunTurret::Launch(ObjectPool& pool, Vector3 at, float heading, Vector2 step) {
    // An empty pool ends the launch here, before the shot is counted as fired.
    GameObject* shot = pool.Get(at, 0);
    if (!shot) return nullptr;
    shot->transform.SetRotation(heading);
    shot->tag = std::string(Tags::kEnemyMissile);
    if (auto* move = shot->GetComponent<EnemyMissileMove>()) {
        move->moveDir = {step.x, step.y, 0};
        move->f_myDMG = f_enemyMissileDMG;
        move->i_kind = WeaponKind::Of(*gameObject);
    }
    BattleStats::EnemyShotFired(WeaponKind::Of(*gameObject));
    return shot;
}
