#pragma once
// A demonstration shot: flies like the battle's shot, from its first frame, and explodes at the
// screen's edge instead of the arena's; a hit on an enemy ship plays the hit sound.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

class CircleCollider;
class ParticleSystem;

class IntroMissileMove : public Component {
  public:
    static constexpr float kExplosionSeconds = 0.4f;
    static constexpr float kFirstCheckDelay = 0.1f;

    Ref<CircleCollider> myCirCol2d;
    RoutineHandle corShoot;
    float moveSpeed = 0.25f;   ///< distance per frame along moveDir; a template setting
    Vector3 moveDir{0, 1, 0};  ///< step in the shot's own frame; set by the turret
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

    /// True when `p` is on or beyond the screen's edges (false without an intro).
    static bool IsOffScreen(Vector2 p);

  private:
    Routine Shoot();
};
