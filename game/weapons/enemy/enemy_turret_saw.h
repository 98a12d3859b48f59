#pragma once
// The enemy saw: tags its blade and hands it the turret's damage 0.3 s after activation.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class EnemyDMGSetting;
class SpriteRenderer;

class EnemyTurretSaw : public Component {
  public:
    static constexpr float kDMGDelay = 0.3f;

    float f_enemyMissileDMG = 0;
    Ref<SpriteRenderer> srSaw;  ///< the blade; carries an EnemySawSelf
    Ref<EnemyDMGSetting> enemyDMGSetting;

    void OnEnable() override;

    void DMGSetting();
};
