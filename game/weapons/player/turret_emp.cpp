/*
 * Fires one growing EMP projectile per firing from a pool of its own. The checks in Shooting are
 * nested instead of returning early, so that control reaches the last line on each path.
 */
#include "game/weapons/player/turret_emp.h"

#include "engine/fx/particle_system.h"
#include "engine/tween/tweens.h"
#include "game/saved/turret_type.h"
#include "game/weapons/pool_manager.h"
#include "game/weapons/weapon_sounds.h"

int TurretEMP::TurretTypeIndex() const {
    return TurretType::kEMP;
}

void TurretEMP::MissilePositionSetting() {
    // Without a muzzle the old heading stays in z, but Shooting then launches nothing, so it goes
    // unused.
    if (ParticleSystem* muzzle = ptcl_fire.get())
        z = GetDegree(ShipCentre(), muzzle->transform().position()) - 90;
}

void TurretEMP::Shooting() {
    MissilePositionSetting();
    PoolManager* pools = PoolManager::Instance;
    ParticleSystem* muzzle = ptcl_fire.get();
    if (pools && muzzle) {
        if (GameObject* shot =
                Launch(pools->pool_playerMissilEMP, muzzle->transform().position(), z, moveDir)) {
            shot->transform.localScale = {0.1f, 0.1f, 0};
            Tweens::Scale(shot->transform, 1, 0.7f);
            muzzle->Play();
        }
    }
    // The EMP shot sounds at every firing, served or not.
    WeaponSounds::Play(WeaponSounds::Kind::EMP);
}
