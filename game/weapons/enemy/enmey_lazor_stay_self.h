#pragma once
// The enemy steady beam's hit: the player's ship takes `f_dmg`, the collider closes and reopens 0.1 s
// later.
#include "engine/core/ref.h"
#include "game/weapons/collider_rearm.h"

class BoxCollider;
class Collider;

class EnmeyLazorStaySelf : public ColliderRearm {
  public:
    Ref<BoxCollider> myBoxCol2d;
    float f_dmg = 0;

    void OnTriggerEnter(Collider& other) override;

  protected:
    Collider* RearmedCollider(bool lookUp) override { return Rearmed(myBoxCol2d, lookUp); }
};
