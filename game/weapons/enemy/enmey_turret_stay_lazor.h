#pragma once
// The enemy steady laser: a permanent pulsing beam 0.5 wide whose length comes from `Level` (written by
// the loadout before start-up); its damage reaches the beam 0.1 s after activation.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class EnemyDMGSetting;
class SpriteRenderer;

class EnmeyTurretStayLazor : public Component {
  public:
    static constexpr float kWidth = 0.5f;
    static constexpr float kDMGDelay = 0.1f;

    Ref<SpriteRenderer> srLazor;  ///< the beam; carries an EnmeyLazorStaySelf
    float f_enemyMissileDMG = 0;
    int Level = 0;  ///< length level of the beam
    Ref<EnemyDMGSetting> enemyDMGSetting;

    void OnEnable() override;
    void OnDisable() override;

    void Setting();
    void LazorFadeOff();
    void LazorFadeOn();
    void DMGSEtting();
};
