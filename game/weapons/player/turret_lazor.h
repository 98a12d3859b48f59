#pragma once
// The laser: on its reload timer the beam flashes white and fades over 0.6 s; its collider is open for
// 0.3 s and closes at the first contact with an enemy ship, so one flash hits only the ships it reaches
// first.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/weapons/beam_parts.h"

class Collider;
class ParticleSystem;
class SpriteRenderer;
class TurretIndex;

class TurretLazor : public Component {
  public:
    static constexpr float kColliderSeconds = 0.3f;
    static constexpr float kFadeDelay = BeamParts::kFadeDelay;
    static constexpr float kFadeSeconds = BeamParts::kFadeSeconds;

    Ref<ParticleSystem> ptcl_fire;
    Ref<TurretIndex> turretIndex;
    Ref<SpriteRenderer> srLazor;  ///< beam sprite; its object carries a box trigger collider

    // State of the firing routine, readable by tests.
    float duration = 0;
    float total = 0;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;  ///< the beam names this turret as `alsoNotify`

    Routine ShootingStart();
    void Shooting();
    void ColliderON();
    void ColliderOff();
};
