#pragma once
// The enemy laser: every 0.8 s its beam flashes; the beam's EnemyLazorSelf hits the player's ship at
// most once per flash.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

class EnemyDMGSetting;
class ParticleSystem;
class SpriteRenderer;

class EnemyTurretLazor : public Component {
  public:
    static constexpr float kDuration = 0.8f;

    Ref<ParticleSystem> ptcl_fire;
    Ref<SpriteRenderer> srLazor;  ///< beam with a box trigger collider and an EnemyLazorSelf
    float f_enemyMissileDMG = 0;
    Ref<EnemyDMGSetting> enemyDMGSetting;

    float duration = 0;
    float total = 0;

    void OnEnable() override;

    Routine ShootingStart();
    void Shooting();
};
