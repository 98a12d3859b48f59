#pragma once
// The player's assist weapon, tagged "PlayerAssist": times its hits like the saw's blade.
#include "engine/core/ref.h"
#include "game/weapons/collider_rearm.h"

class CircleCollider;
class Collider;

class AssistCtrl : public ColliderRearm {
  public:
    Ref<CircleCollider> myCirCol2d;  ///< looked up on first activation

    void OnTriggerEnter(Collider& other) override;

  protected:
    Collider* RearmedCollider(bool lookUp) override { return Rearmed(myCirCol2d, lookUp); }
};
