#pragma once
// A demonstration enemy ship: stationary, 30 hit points, set up 0.1 s after it appears, damaged by the
// demonstration's two tags at any distance, and counted off the intro's script when it dies.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/ui/palette.h"

class CircleCollider;
class SpriteRenderer;

class IntroEnemyStatus : public Component {
  public:
    static constexpr float kHitPoints = 30;
    static constexpr float kSetupDelay = 0.1f;
    static constexpr float kShotDamage = 5;  ///< a triple-gun shot ("PlayerMissile0")
    static constexpr float kBeamDamage = 1;  ///< a steady-beam contact ("PlayerMissile1")

    float f_hp = kHitPoints;
    float f_myOriginalHP = kHitPoints;
    bool isLive = false;
    Color color_DMG = Palette::kDamageRed;  ///< the damage flash; a scene setting
    Ref<CircleCollider> myCircleColr2d;
    Ref<SpriteRenderer> spr_HPBar;
    Ref<SpriteRenderer> spr_HPDMG;
    Ref<GameObject> go_endPos;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    void SettingOn();
    void HPChange(float _value);
    void DeadAnim();

    /// Damage that a touching object's tag deals: 0 for any tag but the demonstration's two.
    static float DamageForTag(std::string_view tag);
};
