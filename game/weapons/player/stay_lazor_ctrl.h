#pragma once
// Hit timing of the steady laser's beam: a contact with an enemy ship plays the hit effect, closes the
// collider and reopens it 0.1 s later, so a ship inside the beam is hit about every 0.1 s.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class BoxCollider;
class Collider;

class StayLazorCtrl : public Component {
  public:
    static constexpr float kRearmSeconds = 0.1f;

    Ref<BoxCollider> myBoxCol2d;  ///< looked up on first activation

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    void ColOn();
    void ColOff();
};
