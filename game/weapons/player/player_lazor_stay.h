#pragma once
// The steady laser: a permanent beam whose length comes from `lvTemp`, pulsing every 1.4 s; the hits
// themselves are timed by the beam's StayLazorCtrl.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/weapons/beam_parts.h"

class SpriteRenderer;
class TurretIndex;

class PlayerLazorStay : public Component {
  public:
    static constexpr float kWidth = 0.18f;

    Ref<TurretIndex> turretIndex;
    Ref<SpriteRenderer> srLazor;  ///< the beam; carries a StayLazorCtrl
    int lvTemp = 0;               ///< length level of the beam

    /// Drawn length of the beam for a length level.
    static float LengthFor(int level) { return BeamParts::SteadyLength(level); }

    void OnEnable() override;
    void OnDisable() override;

    void Setting();
    void LazorFadeOff();
    void LazorFadeOn();
};
