/*
 * Aims from the ship's root through the muzzle and launches one shot, playing the muzzle effect
 * only if the pool supplied one.
 */
#include "game/weapons/enemy/enemy_turret_basic.h"

#include "engine/fx/particle_system.h"
#include "game/weapons/pool_manager.h"

void EnemyTurretBasic::MissilePositionSetting() {
    GameObject* origin = tr_Parent.get();
    ParticleSystem* muzzle = ptcl_fire.get();
    // A muzzle straight above the root gives 90 - 90 = 0, the upright heading.
    if (origin && muzzle) z = GetDegree(origin->transform.position(), muzzle->transform().position()) - 90;
}

void EnemyTurretBasic::Shooting() {
    MissilePositionSetting();
    PoolManager* pools = PoolManager::Instance;
    ParticleSystem* muzzle = ptcl_fire.get();
    if (!pools || !muzzle) return;
    if (!Launch(pools->*shotPool, muzzle->transform().position(), z, moveDir)) return;
    muzzle->Play();
}
