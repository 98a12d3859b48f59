/*
 * Fires one shot from each of three barrels out of the pool that PoolManager holds for normal
 * player missiles.
 */
#include "game/weapons/player/turret_triple.h"

#include "engine/fx/particle_system.h"
#include "game/saved/turret_type.h"
#include "game/weapons/barrel_geometry.h"
#include "game/weapons/pool_manager.h"
#include "game/weapons/weapon_sounds.h"

int TurretTriple::TurretTypeIndex() const {
    return TurretType::kTriple;
}

void TurretTriple::MissilePositionSetting() {
    AimTripleBarrels(*this);
}

void TurretTriple::Shooting() {
    // Runs before the launches, because they read the barrels' angles and directions from the
    // fields of this turret.
    MissilePositionSetting();
    PoolManager* pools = PoolManager::Instance;
    ParticleSystem* left = ptcl_fireL.get();
    ParticleSystem* right = ptcl_fireR.get();
    GameObject* middle = trCenterFire.get();
    // All three muzzles are needed: if one reference is empty, no barrel fires, yet the sound
    // below is still requested.
    if (pools && left && right && middle) {
        ObjectPool& pool = pools->pool_playerMissileNormal;
        // Each launch may yield no object. The scale and the muzzle effect then stay untouched for
        // that barrel only, and the others still fire.
        if (GameObject* shot = Launch(pool, left->transform().position(), zL, moveDirL)) {
            shot->transform.localScale = {1, 1, 1};
            left->Play();
        }
        if (GameObject* shot = Launch(pool, right->transform().position(), zR, moveDirR)) {
            shot->transform.localScale = {1, 1, 1};
            right->Play();
        }
        if (GameObject* shot = Launch(pool, middle->transform.position(), zC, moveDirC))
            shot->transform.localScale = {1, 1, 1};
    }
    // The triple gun sounds at every firing, whatever its barrels obtained.
    WeaponSounds::Play(WeaponSounds::Kind::FireNormal);
}
