#pragma once
// The enemy saw blade's hit: the player's ship takes `f_dmg`, the collider closes and reopens 0.1 s
// later.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class CircleCollider;
class Collider;

class EnemySawSelf : public Component {
  public:
    static constexpr float kRearmSeconds = 0.1f;

    Ref<CircleCollider> myCirCol2d;
    float f_dmg = 0;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    void ColOn();
    void ColOff();
};
