#pragma once
// The enemy single gun: one shot from the enemy normal pool every 0.8 s, fired outward from its
// ship's root through the muzzle.
#include "game/weapons/enemy/enemy_gun_turret.h"

class ParticleSystem;

class EnemyTurretBasic : public EnemyGunTurret {
  public:
    static constexpr float kCadence = 0.8f;

    Ref<ParticleSystem> ptcl_fire;  ///< muzzle effect; its position is the muzzle
    float z = 0;                    ///< heading of the next shot, degrees
    Vector2 moveDir{0, 1};
    Ref<GameObject> tr_Parent;  ///< the ship's root, origin of the heading

    void MissilePositionSetting() override;
    void Shooting() override;
    float Cadence() const override { return kCadence; }

  protected:
    void FindOrigin() override { tr_Parent = RootOf(gameObject); }
};
