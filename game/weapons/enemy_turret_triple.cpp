/*
 * Each firing aims three barrels outward from the turret's centre point, then launches left, right
 * and centre shots from one pool. Aiming comes first because the launches read the headings and
 * steps it stores.
 */
#include "game/weapons/enemy_turret_triple.h"

#include "engine/fx/particle_system.h"
#include "game/weapons/gun_turret.h"
#include "game/weapons/pool_manager.h"

void EnemyTurretTriple::MissilePositionSetting() {
    GameObject* centre = trCenterPosition.get();
    ParticleSystem* left = ptcl_fireL.get();
    ParticleSystem* right = ptcl_fireR.get();
    GameObject* middle = trCenterFire.get();
    // A single missing point leaves all three aims as they were.
    if (!centre || !left || !right || !middle) return;
    Vector3 c = centre->transform.position();
    // World positions make the headings turn with the ship; 90 from GetDegree becomes heading 0.
    zL = GetDegree(c, left->transform().position()) - 90;
    zR = GetDegree(c, right->transform().position()) - 90;
    zC = GetDegree(c, middle->transform.position()) - 90;
    Vector3 origin = centre->transform.localPosition;
    // Local offsets give the steps, so the centre and the three muzzle points need a common
    // parent. With the centre at (0, 1), a middle point at (0, 3) is offset by (0, 2).
    moveDirL = GunNormalised(left->transform().localPosition - origin);
    moveDirR = GunNormalised(right->transform().localPosition - origin);
    moveDirC = GunNormalised(middle->transform.localPosition - origin);
}

void EnemyTurretTriple::Shooting() {
    MissilePositionSetting();
    PoolManager* pools = PoolManager::Instance;
    ParticleSystem* left = ptcl_fireL.get();
    ParticleSystem* right = ptcl_fireR.get();
    GameObject* middle = trCenterFire.get();
    if (!pools || !left || !right || !middle) return;
    ObjectPool& pool = pools->pool_EnemyMissieNormal;
    if (Launch(pool, left->transform().position(), zL, moveDirL)) left->Play();
    // Independent of the left shot: a failed launch costs that barrel its shot and effect only.
    if (Launch(pool, right->transform().position(), zR, moveDirR)) right->Play();
    Launch(pool, middle->transform.position(), zC, moveDirC);
}
