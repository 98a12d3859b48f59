#pragma once
// The demonstration's steady laser: the battle's steady beam, switched on only when the ship starts
// its turrets, charged as the second slot's, silent, and left as it is on deactivation. The beam's
// own StayLazorCtrl re-arms its collider 0.1 s after each contact, as in battle.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class SpriteRenderer;

class IntroTurretStayLazor : public Component {
  public:
    static constexpr float kWidth = 0.18f;
    static constexpr int kBeamSlot = 1;

    Ref<SpriteRenderer> srLazor;
    int lvTemp = 0;  ///< length level of the beam; a scene setting

    /// Switches the beam on.
    void ShootingStart();
    void Setting();
    void LazorFadeOff();
    void LazorFadeOn();
};
