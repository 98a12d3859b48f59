#pragma once
// The enemy single gun: one shot from the enemy normal pool every 0.8 s, fired outward from its
// ship's root through the muzzle. A kind built on it names its own pool in its template.
#include "game/weapons/enemy/enemy_gun_turret.h"
#include "game/weapons/pool_manager.h"

class ParticleSystem;

class EnemyTurretBasic : public EnemyGunTurret {
  public:
    static constexpr float kCadence = 0.8f;

    Ref<ParticleSystem> ptcl_fire;  ///< muzzle effect; its position is the muzzle
    float z = 0;                    ///< heading of the next shot, degrees
    Vector2 moveDir{0, 1};
    Ref<GameObject> tr_Parent;  ///< the ship's root, origin of the heading
    ObjectPool PoolManager::*shotPool = &PoolManager::pool_EnemyMissieNormal;  ///< where its shots come from

    void MissilePositionSetting() override;
    void Shooting() override;
    float Cadence() const override { return kCadence; }

  protected:
    void FindOrigin() override { tr_Parent = RootOf(gameObject); }
};
