#pragma once
// The enemy triple gun: every 0.8 s a left, a right and a centre shot from the enemy normal pool,
// fired from the turret's own centre point.
#include "game/weapons/enemy/enemy_gun_turret.h"

class ParticleSystem;

class EnemyTurretTriple : public EnemyGunTurret {
  public:
    static constexpr float kCadence = 0.8f;

    Ref<ParticleSystem> ptcl_fireL;
    Ref<ParticleSystem> ptcl_fireR;
    Ref<GameObject> trCenterFire;  ///< centre muzzle point; it has no effect
    Ref<GameObject> trCenterPosition;
    float zL = 0, zR = 0, zC = 0;
    Vector2 moveDirL{0, 1}, moveDirR{0, 1}, moveDirC{0, 1};

    void MissilePositionSetting() override;
    void Shooting() override;
    float Cadence() const override { return kCadence; }
};
