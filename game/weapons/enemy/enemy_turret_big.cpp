/*
 * Each firing aims from the ship's root through the muzzle, launches a pooled shot, starts its
 * growth and plays the muzzle effect; without a shot it ends early.
 */
#include "game/weapons/enemy/enemy_turret_big.h"

#include "engine/fx/particle_system.h"
#include "engine/tween/tweens.h"
#include "game/weapons/pool_manager.h"

void EnemyTurretBig::MissilePositionSetting() {
    GameObject* origin = tr_Parent.get();
    ParticleSystem* muzzle = ptcl_fire.get();
    if (origin && muzzle) z = GetDegree(origin->transform.position(), muzzle->transform().position()) - 90;
}

void EnemyTurretBig::Shooting() {
    MissilePositionSetting();
    PoolManager* pools = PoolManager::Instance;
    ParticleSystem* muzzle = ptcl_fire.get();
    if (!pools || !muzzle) return;
    GameObject* shot = Launch(pools->pool_EnemyMissilBig, muzzle->transform().position(), z, moveDir);
    if (!shot) return;
    // A pooled shot may still carry the scale of its last flight, so it goes back to 0.1 before
    // growing to 1 over 0.7 s.
    shot->transform.localScale = {0.1f, 0.1f, 0};
    Tweens::Scale(shot->transform, 1, 0.7f);
    muzzle->Play();
}
