#pragma once
// The heavy gun: one projectile that grows from a tenth to full size, fired outward from the ship's centre
// through the muzzle.
#include "game/weapons/player/gun_turret.h"

class ParticleSystem;

class TurretBIG : public GunTurret {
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
