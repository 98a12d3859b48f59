#pragma once
// Hit timing of the saw's blade: a contact with an enemy ship closes the collider and reopens it 0.1 s
// later.
#include "engine/core/ref.h"
#include "game/weapons/collider_rearm.h"

class CircleCollider;
class Collider;

class SawColCtel : public ColliderRearm {
  public:
    Ref<CircleCollider> myCirCol2d;  ///< looked up on first activation

    void OnTriggerEnter(Collider& other) override;

  protected:
    Collider* RearmedCollider(bool lookUp) override { return Rearmed(myCirCol2d, lookUp); }
};
