#pragma once
// The moment a ship is destroyed: a bright flash, a shockwave ring, debris sparks in the ship's own
// colour and a short shake of the view, all started when the explosion object is shown. The flash
// and the shake are left out under reduced motion.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class ParticleSystem;
class SpriteRenderer;

class ExplosionFx : public Component {
  public:
    static constexpr float kFlashSeconds = 0.22f;
    static constexpr float kRingSeconds = 0.45f;

    Ref<SpriteRenderer> spr_flash;
    Ref<SpriteRenderer> spr_ring;
    Ref<ParticleSystem> ptcl_debris;
    float flashSize = 3.2f;  ///< world units the flash opens to
    float ringSize = 4.2f;   ///< world units the ring spreads to
    float shakeStrength = 0.18f;
    float shakeSeconds = 0.3f;

    /// Colours the debris sparks, from white-hot to `warm`.
    void Tint(Color warm);

    void OnEnable() override;
};
