#pragma once
// Hit timing of the steady laser's beam: a contact with an enemy ship plays the hit effect, closes the
// collider and reopens it 0.1 s later, so a ship inside the beam is hit about every 0.1 s.
#include "engine/core/ref.h"
#include "game/weapons/collider_rearm.h"

class BoxCollider;
class Collider;

class StayLazorCtrl : public ColliderRearm {
  public:
    Ref<BoxCollider> myBoxCol2d;  ///< looked up on first activation

    void OnTriggerEnter(Collider& other) override;

  protected:
    Collider* RearmedCollider(bool lookUp) override { return Rearmed(myBoxCol2d, lookUp); }
};
