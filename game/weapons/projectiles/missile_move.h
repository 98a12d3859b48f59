#pragma once
// Flight of a player projectile: a fixed step per frame in its own frame, recycled outside the
// arena, explodes on the first enemy ship it touches. It carries no damage, only its tag.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

class CircleCollider;
class ParticleSystem;

class MissileMove : public Component {
  public:
    static constexpr float kExplosionSeconds = 0.4f;
    static constexpr float kFirstCheckDelay = 0.1f;

    Ref<CircleCollider> myCirCol2d;
    RoutineHandle corShoot;
    float moveSpeed = 0.2f;    ///< distance per frame along moveDir; a template setting
    Vector3 moveDir{0, 1, 0};  ///< step in the projectile's own frame; set by the turret
    bool isExplosionOnce = false;
    Ref<ParticleSystem> ptcl_hit;
    Ref<GameObject> go_missile;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    void Initisize();
    void PositionCheck();
    void HitAndDestroy();
    void DisableObject();

  private:
    Routine Shoot();
};
