#pragma once
// The single gun: one projectile from the normal pool, fired outward from the ship's centre through the
// muzzle. A kind built on it names its own type and pool in its template.
#include "game/saved/turret_type.h"
#include "game/weapons/player/gun_turret.h"
#include "game/weapons/pool_manager.h"

class ParticleSystem;

class Turret0 : public GunTurret {
  public:
    Ref<ParticleSystem> ptcl_fire;  ///< muzzle effect; its position is the muzzle
    Ref<TurretIndex> turretIndex;
    float z = 0;  ///< heading of the next projectile, degrees
    Vector2 moveDir{0, 1};
    int type = TurretType::kSingle;  ///< its kind
    ObjectPool PoolManager::*shotPool =
        &PoolManager::pool_playerMissileNormal;  ///< where its shots come from

    void MissilePositionSetting() override;
    void Shooting() override;
    int TurretTypeIndex() const override;

  protected:
    Ref<TurretIndex> IndexRef() const override { return turretIndex; }
};
