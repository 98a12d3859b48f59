/*
 * Fires one projectile per firing from whichever pool shotPool points to, so another kind can
 * change type and pool as data without overriding a method.
 */
#include "game/weapons/player/turret_0.h"

#include "engine/fx/particle_system.h"
#include "game/saved/turret_type.h"
#include "game/weapons/pool_manager.h"
#include "game/weapons/weapon_sounds.h"

int Turret0::TurretTypeIndex() const {
    return type;
}

void Turret0::MissilePositionSetting() {
    // An angle of 90 from GetDegree gives heading 0. Without a muzzle z keeps its last value.
    if (ParticleSystem* muzzle = ptcl_fire.get())
        z = GetDegree(ShipCentre(), muzzle->transform().position()) - 90;
}

void Turret0::Shooting() {
    MissilePositionSetting();
    PoolManager* pools = PoolManager::Instance;
    ParticleSystem* muzzle = ptcl_fire.get();
    if (!pools || !muzzle) return;
    GameObject* shot = Launch(pools->*shotPool, muzzle->transform().position(), z, moveDir);
    if (!shot) return;  // pool exhausted: no effect, no sound
    shot->transform.localScale = {1, 1, 1};
    muzzle->Play();
    WeaponSounds::Play(WeaponSounds::Kind::FireNormal);
}
