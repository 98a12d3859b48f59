#pragma once
// The triple gun: left, right and centre barrels fired from the turret's own centre point.
#include "game/weapons/player/gun_turret.h"

class ParticleSystem;

class TurretTriple : public GunTurret {
  public:
    Ref<ParticleSystem> ptcl_fireL;
    Ref<ParticleSystem> ptcl_fireR;
    Ref<GameObject> trCenterFire;  ///< centre muzzle (no particle effect)
    Ref<GameObject> trCenterPosition;
    Ref<TurretIndex> turretIndex;
    float zL = 0, zR = 0, zC = 0;
    Vector2 moveDirL{0, 1}, moveDirR{0, 1}, moveDirC{0, 1};

    void MissilePositionSetting() override;
    void Shooting() override;
    int TurretTypeIndex() const override;

  protected:
    Ref<TurretIndex> IndexRef() const override { return turretIndex; }
};
