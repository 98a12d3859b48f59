#pragma once
// The enemy heavy gun: every 1.5 s one shot that grows from a tenth to full size, fired outward from
// its ship's root through the muzzle.
#include "game/weapons/enemy/enemy_gun_turret.h"

class ParticleSystem;

class EnemyTurretBig : public EnemyGunTurret {
  public:
    static constexpr float kCadence = 1.5f;

    Ref<ParticleSystem> ptcl_fire;
    Ref<GameObject> tr_Parent;  ///< the ship's root, origin of the heading
    float z = 0;
    Vector2 moveDir{0, 1};

    void MissilePositionSetting() override;
    void Shooting() override;
    float Cadence() const override { return kCadence; }

  protected:
    void FindOrigin() override { tr_Parent = RootOf(gameObject); }
};
