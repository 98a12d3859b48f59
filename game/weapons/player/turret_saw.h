#pragma once
// The saw: a permanent blade (hit timing in its SawColCtel) and the saw's looping sound.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class SpriteRenderer;
class TurretIndex;

class TurretSaw : public Component {
  public:
    Ref<TurretIndex> turretIndex;
    Ref<SpriteRenderer> srSaw;  ///< the blade; carries a SawColCtel

    void OnEnable() override;
    void OnDisable() override;
};
