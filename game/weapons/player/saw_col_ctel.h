#pragma once
// Hit timing of the saw's blade: a contact with an enemy ship closes the collider and reopens it 0.1 s
// later.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class CircleCollider;
class Collider;

class SawColCtel : public Component {
  public:
    static constexpr float kRearmSeconds = 0.1f;

    Ref<CircleCollider> myCirCol2d;  ///< looked up on first activation

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    void ColOn();
    void ColOff();
};
