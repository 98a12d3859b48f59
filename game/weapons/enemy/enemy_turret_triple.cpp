/*
 * Each firing re-aims, then launches left, right and centre shots from one pool; each barrel's
 * launch is independent of the others.
 */
#include "game/weapons/enemy/enemy_turret_triple.h"

#include "engine/fx/particle_system.h"
#include "game/weapons/barrel_geometry.h"
#include "game/weapons/pool_manager.h"

void EnemyTurretTriple::MissilePositionSetting() {
    AimTripleBarrels(*this);
}

void EnemyTurretTriple::Shooting() {
    MissilePositionSetting();
    PoolManager* pools = PoolManager::Instance;
    ParticleSystem* left = ptcl_fireL.get();
    ParticleSystem* right = ptcl_fireR.get();
    GameObject* middle = trCenterFire.get();
    // All three muzzle points must exist, or none of them fires.
    if (!pools || !left || !right || !middle) return;
    ObjectPool& pool = pools->pool_EnemyMissieNormal;
    if (Launch(pool, left->transform().position(), zL, moveDirL)) left->Play();
    if (Launch(pool, right->transform().position(), zR, moveDirR)) right->Play();
    // The result is ignored because no effect depends on it.
    Launch(pool, middle->transform.position(), zC, moveDirC);
}
