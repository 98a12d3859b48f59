#pragma once
// The single gun: one projectile from the normal pool, fired outward from the ship's centre through the
// muzzle.
#include "game/weapons/player/gun_turret.h"

class ParticleSystem;

class Turret0 : public GunTurret {
  public:
    Ref<ParticleSystem> ptcl_fire;  ///< muzzle effect; its position is the muzzle
    Ref<TurretIndex> turretIndex;
    float z = 0;  ///< heading of the next projectile, degrees
    Vector2 moveDir{0, 1};

    void MissilePositionSetting() override;
    void Shooting() override;
    int TurretTypeIndex() const override;

  protected:
    Ref<TurretIndex> IndexRef() const override { return turretIndex; }
};
