#pragma once
// Holder of the battle's projectile and explosion pools.
#include "engine/core/component.h"
#include "engine/pool/object_pool.h"

class PoolManager : public Component {
  public:
    static inline PoolManager* Instance = nullptr;

    ObjectPool pool_playerMissileNormal;  ///< single, twin and triple guns
    ObjectPool pool_playerMissilBig;      ///< heavy gun
    ObjectPool pool_playerMissilEMP;      ///< EMP gun (shot with a stun area tagged "EMP")
    ObjectPool pool_playerMissieMissile;  ///< missile launcher
    ObjectPool pool_EnemyMissieNormal;    ///< enemy single, twin and triple guns
    ObjectPool pool_EnemyMissilBig;       ///< enemy heavy gun
    ObjectPool pool_EnemyMissilEMP;       ///< enemy EMP gun (stun area tagged "EnemyEMP")
    ObjectPool pool_EnemyMissieMissile;   ///< enemy missile launcher
    ObjectPool pool_EnemyDestroy;         ///< explosion of a destroyed enemy ship

    void OnEnable() override;
    void OnDestroy() override;
};
