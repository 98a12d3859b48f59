#pragma once
// The player's assist weapon, tagged "PlayerAssist": times its hits like the saw's blade.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class CircleCollider;
class Collider;

class AssistCtrl : public Component {
  public:
    static constexpr float kRearmSeconds = 0.1f;

    Ref<CircleCollider> myCirCol2d;  ///< looked up on first activation

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    void ColOn();
    void ColOff();
};
