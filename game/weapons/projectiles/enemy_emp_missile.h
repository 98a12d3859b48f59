#pragma once
// The stun of the enemy EMP shot: both its colliders stay closed for the shot's first 0.1 s; a contact
// with the player's ship stuns it. Enemy ships are stunned by the stun area's "EnemyEMP" tag.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class CircleCollider;
class Collider;

class EnemyEMPMissile : public Component {
  public:
    static constexpr float kArmDelay = 0.1f;

    Ref<CircleCollider> circleCol2d;     ///< the shot's own collider, looked up when empty
    Ref<CircleCollider> empCircleCol2d;  ///< the stun area's collider

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    void ColliderOn();
};
