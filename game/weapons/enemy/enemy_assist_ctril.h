#pragma once
// An enemy ship's assist weapon: draws its damage from the battle's stage at every activation and hits
// the player's ship like a saw blade (collider closed for 0.1 s after each hit).
#include "engine/core/ref.h"
#include "game/weapons/collider_rearm.h"

class CircleCollider;
class Collider;

class EnemyAssistCtril : public ColliderRearm {
  public:
    Ref<CircleCollider> myCirCol2d;
    float f_DMG = 0;

    /// Inclusive whole-number damage range of a stage.
    struct Range {
        int min, max;
    };
    static Range DMGRangeFor(int stage);

    void OnTriggerEnter(Collider& other) override;

    void DMGSETTING();

  protected:
    Collider* RearmedCollider(bool lookUp) override { return Rearmed(myCirCol2d, lookUp); }
    void BeforeOpen() override { DMGSETTING(); }
};
