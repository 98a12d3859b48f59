#pragma once
// A projectile that first grows on the player's hull, then leaves it and flies like a player shot.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

class CircleCollider;
class ParticleSystem;

class BulletMissileMove : public Component {
  public:
    Ref<CircleCollider> myCirCol2d;
    RoutineHandle corShoot;
    float moveSpeed = 0.2f;
    Vector3 moveDir{0, 1, 0};
    bool isExplosionOnce = false;
    Ref<ParticleSystem> ptcl_hit;
    Ref<GameObject> go_missile;
    Ref<GameObject> tr_originalParent;
    Ref<ParticleSystem> ptcl_tail;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    void Initisize();
    void ShootStart();
    void HitAndDestroy();
    void DisableObject();

  private:
    Routine Shoot();
};
