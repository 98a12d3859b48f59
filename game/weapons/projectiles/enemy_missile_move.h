#pragma once
// Flight of an enemy projectile: 0.07 per frame, 5 s of life, carries its damage and applies it to
// the player's ship or to another enemy ship; a shot that touches its own shooter is lost.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

class CircleCollider;
class ParticleSystem;

class EnemyMissileMove : public Component {
  public:
    static constexpr float kSpeed = 0.07f;
    static constexpr float kLifeSeconds = 5.0f;
    static constexpr float kExplosionSeconds = 0.4f;
    static constexpr float kFirstCheckDelay = 0.1f;
    /// Ships farther than this from the shot are never its shooter nor the struck ship.
    static constexpr float kShooterSearch = 10.0f;

    Ref<CircleCollider> myCirCol2d;
    RoutineHandle corShoot;
    float f_myDMG = 0;  ///< damage of this shot, set by the firing turret
    int i_index = 0;    ///< roster index of the ship that fired it
    int i_kind = -1;    ///< turret type that fired it, for the battle statistics
    float moveSpeed = kSpeed;
    Vector3 moveDir{0, 1, 0};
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
    void MyParentCheck();
    void HitEnemyCheck();
    void JustDisable();

    /// Roster index of the ship nearest to `p` within 10 units (first strictly nearer wins), or 0.
    static int NearestRosterIndex(Vector2 p);

  private:
    Routine Shoot();
};
