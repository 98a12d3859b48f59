/*
 * Launches one heavy projectile per firing: it aims through the muzzle, takes a shot from the big
 * pool and lets a tween enlarge it after launch.
 */
#include "game/weapons/player/turret_big.h"

#include "engine/fx/particle_system.h"
#include "engine/tween/tweens.h"
#include "game/saved/turret_type.h"
#include "game/weapons/pool_manager.h"
#include "game/weapons/weapon_sounds.h"

int TurretBIG::TurretTypeIndex() const {
    return TurretType::kBig;
}

void TurretBIG::MissilePositionSetting() {
    if (ParticleSystem* muzzle = ptcl_fire.get())
        z = GetDegree(ShipCentre(), muzzle->transform().position()) - 90;
}

void TurretBIG::Shooting() {
    MissilePositionSetting();
    PoolManager* pools = PoolManager::Instance;
    ParticleSystem* muzzle = ptcl_fire.get();
    if (!pools || !muzzle) return;
    GameObject* shot = Launch(pools->pool_playerMissilBig, muzzle->transform().position(), z, moveDir);
    if (!shot) return;
    // The small scale is set on each launch, since a reused shot may still have the full size its
    // last tween gave it.
    shot->transform.localScale = {0.1f, 0.1f, 0};
    Tweens::Scale(shot->transform, 1, 0.7f);
    muzzle->Play();
    WeaponSounds::Play(WeaponSounds::Kind::Big);
}
