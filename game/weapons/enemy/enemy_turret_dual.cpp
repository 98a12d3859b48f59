/*
 * Each firing re-aims first, then launches a left and a right shot from the same pool, each with
 * its own heading and step.
 */
#include "game/weapons/enemy/enemy_turret_dual.h"

#include "engine/fx/particle_system.h"
#include "game/weapons/barrel_geometry.h"
#include "game/weapons/pool_manager.h"

void EnemyTurretDual::MissilePositionSetting() {
    AimTwinBarrels(*this);
}

void EnemyTurretDual::Shooting() {
    MissilePositionSetting();
    PoolManager* pools = PoolManager::Instance;
    ParticleSystem* left = ptcl_fireL.get();
    ParticleSystem* right = ptcl_fireR.get();
    // One missing muzzle stops both barrels before a shot is taken.
    if (!pools || !left || !right) return;
    ObjectPool& pool = pools->pool_EnemyMissieNormal;
    // A starved left barrel is skipped on its own; the right one still fires.
    if (Launch(pool, left->transform().position(), zL, moveDirL)) left->Play();
    // The left barrel asks first, so if the pool yields a single shot the right one stays silent.
    if (!Launch(pool, right->transform().position(), zR, moveDirR)) return;
    right->Play();
}
