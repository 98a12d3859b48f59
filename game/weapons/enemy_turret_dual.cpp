/*
 * Each firing works out both barrels' headings and steps from the turret's centre point, then
 * launches left and right shots from one pool.
 */
#include "game/weapons/enemy_turret_dual.h"

#include "engine/fx/particle_system.h"
#include "game/weapons/gun_turret.h"
#include "game/weapons/pool_manager.h"

void EnemyTurretDual::MissilePositionSetting() {
    GameObject* centre = trCenterPosition.get();
    ParticleSystem* left = ptcl_fireL.get();
    ParticleSystem* right = ptcl_fireR.get();
    // Needs all three points; otherwise both barrels keep their last aim.
    if (!centre || !left || !right) return;
    Vector3 c = centre->transform.position();
    // Headings use world positions, so they follow the ship's rotation.
    zL = GetDegree(c, left->transform().position()) - 90;
    zR = GetDegree(c, right->transform().position()) - 90;
    // Steps use local positions, which are comparable only while the centre and the muzzles share
    // a parent. A centre at (0, 1) and a muzzle at (-1, 3) give the difference (-1, 2).
    moveDirL = GunNormalised(left->transform().localPosition - centre->transform.localPosition);
    moveDirR = GunNormalised(right->transform().localPosition - centre->transform.localPosition);
}

void EnemyTurretDual::Shooting() {
    MissilePositionSetting();
    PoolManager* pools = PoolManager::Instance;
    ParticleSystem* left = ptcl_fireL.get();
    ParticleSystem* right = ptcl_fireR.get();
    if (!pools || !left || !right) return;
    ObjectPool& pool = pools->pool_EnemyMissieNormal;
    // A starved left barrel is skipped on its own; the right one still fires.
    if (Launch(pool, left->transform().position(), zL, moveDirL)) left->Play();
    // The right effect plays only with a right shot, whatever the left barrel did.
    if (!Launch(pool, right->transform().position(), zR, moveDirR)) return;
    right->Play();
}
