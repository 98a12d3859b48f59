#pragma once
// The enemy saw blade's hit: the player's ship takes `f_dmg`, the collider closes and reopens 0.1 s
// later.
#include "engine/core/ref.h"
#include "game/weapons/collider_rearm.h"

class CircleCollider;
class Collider;

class EnemySawSelf : public ColliderRearm {
  public:
    Ref<CircleCollider> myCirCol2d;
    float f_dmg = 0;

    void OnTriggerEnter(Collider& other) override;

  protected:
    Collider* RearmedCollider(bool lookUp) override { return Rearmed(myCirCol2d, lookUp); }
};
