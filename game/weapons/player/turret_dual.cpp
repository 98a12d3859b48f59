/*
 * Fires a pair of shots per firing, one from each barrel, each with its own heading and step. Both
 * barrels draw on the same normal pool.
 */
#include "game/weapons/player/turret_dual.h"

#include "engine/fx/particle_system.h"
#include "game/saved/turret_type.h"
#include "game/weapons/barrel_geometry.h"
#include "game/weapons/pool_manager.h"
#include "game/weapons/weapon_sounds.h"

int TurretDual::TurretTypeIndex() const {
    return TurretType::kDual;
}

void TurretDual::MissilePositionSetting() {
    AimTwinBarrels(*this);
}

void TurretDual::Shooting() {
    MissilePositionSetting();
    PoolManager* pools = PoolManager::Instance;
    ParticleSystem* left = ptcl_fireL.get();
    ParticleSystem* right = ptcl_fireR.get();
    // A missing muzzle on either side stops both barrels, whereas an empty pool stops just the
    // barrel it starves.
    if (!pools || !left || !right) return;
    // The left barrel asks first: with one shot remaining in the pool, the left fires and the
    // right gets none.
    if (GameObject* shot =
            Launch(pools->pool_playerMissileNormal, left->transform().position(), zL, moveDirL)) {
        shot->transform.localScale = {1, 1, 1};
        left->Play();
    }
    // A starved left barrel does not stop the right one; the sound follows the right barrel.
    if (GameObject* shot =
            Launch(pools->pool_playerMissileNormal, right->transform().position(), zR, moveDirR)) {
        shot->transform.localScale = {1, 1, 1};
        right->Play();
        WeaponSounds::Play(WeaponSounds::Kind::FireNormal);
    }
}
