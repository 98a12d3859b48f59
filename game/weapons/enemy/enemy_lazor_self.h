#pragma once
// An enemy laser beam's hit: open for 0.3 s per flash, closed at its first contact with the player's
// ship, which takes `f_enemyMissileDMG`.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class BoxCollider;
class Collider;
class SpriteRenderer;

class EnemyLazorSelf : public Component {
  public:
    static constexpr float kColliderSeconds = 0.3f;

    Ref<BoxCollider> myBoxCol2d;  ///< looked up on first activation
    Ref<SpriteRenderer> sprMine;  ///< looked up on first activation
    float f_enemyMissileDMG = 0;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    void ColliderOn();
    void ColliderOff();
};
