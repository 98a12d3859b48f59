#pragma once
// The twin laser: two beams flashed together on the reload timer; a contact of either beam with an
// enemy ship closes both colliders.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

class Collider;
class ParticleSystem;
class SpriteRenderer;
class TurretIndex;

class TurretLazorDual : public Component {
  public:
    static constexpr float kStartDelay = 0.1f;

    Ref<ParticleSystem> ptcl_fireL;
    Ref<ParticleSystem> ptcl_fireR;
    Ref<TurretIndex> turretIndex;
    Ref<SpriteRenderer> srLazorL;
    Ref<SpriteRenderer> srLazorR;

    float duration = 0;
    float total = 0;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;  ///< both beams name this turret as `alsoNotify`

    Routine ShootingStart();
    void Shooting();
    void ColliderON();
    void ColliderOff();
};
