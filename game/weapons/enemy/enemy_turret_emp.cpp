/*
 * Each firing takes its heading from the ship's root and the muzzle, launches a pooled EMP shot,
 * makes it grow and plays the muzzle effect last.
 */
#include "game/weapons/enemy/enemy_turret_emp.h"

#include "engine/fx/particle_system.h"
#include "engine/tween/tweens.h"
#include "game/weapons/pool_manager.h"

void EnemyTurretEMP::MissilePositionSetting() {
    GameObject* origin = tr_Parent.get();
    ParticleSystem* muzzle = ptcl_fire.get();
    // A GetDegree result of 135 gives heading 45; if either object is gone, the previous `z` is
    // used again.
    if (origin && muzzle) z = GetDegree(origin->transform.position(), muzzle->transform().position()) - 90;
}

void EnemyTurretEMP::Shooting() {
    MissilePositionSetting();
    PoolManager* pools = PoolManager::Instance;
    ParticleSystem* muzzle = ptcl_fire.get();
    if (!pools || !muzzle) return;
    // No step field of its own: the shot flies straight along its heading.
    GameObject* shot = Launch(pools->pool_EnemyMissilEMP, muzzle->transform().position(), z, {0, 1});
    if (!shot) return;
    // The start scale is written on each launch because a reused shot may come back at full size.
    shot->transform.localScale = {0.1f, 0.1f, 0};
    Tweens::Scale(shot->transform, 1, 0.7f);
    muzzle->Play();
}
