#pragma once
// The enemy twin laser: both beams flash every 0.8 s, each hitting the player's ship at most once.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

class EnemyDMGSetting;
class ParticleSystem;
class SpriteRenderer;

class EnemyTurretLazorDual : public Component {
  public:
    static constexpr float kDuration = 0.8f;

    Ref<ParticleSystem> ptcl_fireL;
    Ref<SpriteRenderer> srLazorL;
    Ref<ParticleSystem> ptcl_fireR;
    Ref<SpriteRenderer> srLazorR;
    float f_enemyMissileDMG = 0;
    Ref<EnemyDMGSetting> enemyDMGSetting;

    float duration = 0;
    float total = 0;

    void OnEnable() override;

    Routine ShootingStart();
    void Shooting();
};
