#pragma once
// The enemy EMP gun: every 1.5 s one growing shot from the enemy EMP pool (its stun area stuns the
// player's ship and other enemy ships), fired outward from its ship's root through the muzzle.
#include "game/weapons/enemy/enemy_gun_turret.h"

class ParticleSystem;

class EnemyTurretEMP : public EnemyGunTurret {
  public:
    static constexpr float kCadence = 1.5f;

    Ref<ParticleSystem> ptcl_fire;
    float z = 0;
    Ref<GameObject> tr_Parent;  ///< the ship's root, origin of the heading

    void MissilePositionSetting() override;
    void Shooting() override;
    float Cadence() const override { return kCadence; }

  protected:
    void FindOrigin() override { tr_Parent = RootOf(gameObject); }
};
