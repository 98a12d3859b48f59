#pragma once
// Status of one enemy ship: name, flag and hit-point bar, damage intake from the tags that touch
// it, EMP hits passed on to its movement, and its death.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/tweens.h"
#include "game/ui/palette.h"

class CircleCollider;
class ParticleSystem;
class Label;
class SpriteRenderer;
class EnemyMoveAuto;
class HitFlash;

class EnemyStatus : public Component {
  public:
    /// An enemy loses hit points only while closer than this to the player's ship.
    static constexpr float kDamageReach = 6.5f;
    /// A bar at this fraction or less turns to the low colour.
    static constexpr float kLowFraction = 0.35f;

    float f_hp = 100;
    float f_myOriginalHP = 100;
    bool isLive = false;
    std::string str_Name;
    int i_flagIndex = 0;
    Ref<CircleCollider> myCircleColr2d;
    Ref<ParticleSystem> ptclEMP;
    Ref<Label> text_userName;
    Ref<GameObject> tr_flagPos;
    Ref<SpriteRenderer> spr_HPBar;
    Ref<SpriteRenderer> spr_HPDMG;
    Ref<GameObject> go_endPos;
    Ref<EnemyMoveAuto> enemyMoveAuto;
    /// Looks only: the hull's white flash and spark on a hit, and the colour its explosion's debris takes.
    Ref<HitFlash> hitFlash;
    Color color_explosion = Palette::kEnemyOrange;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    /// Setup, 0.1 s after the ship is shown.
    void SettingOn();
    /// Takes `value` hit points of damage, under the reach rule.
    void HPChange(float value);
    /// Destroys the ship (explosion, ranking refresh, shrink, deactivate); once.
    void DeadAnim();
    /// Stuns the ship's movement and plays the EMP effect.
    void HitEMP();

    /// Damage that a touching object's tag deals (0 for none); EMP tags stun through `HitEMP`.
    float DamageForTag(const std::string& tag);
    /// The weapon kind a touching tag's damage is counted under in the battle statistics.
    static int ChargedKind(const std::string& tag);

  private:
    /// Hands what a hit did to the looks (the hull's flash, then every hit listener).
    void ShowHit(float value, bool inReach, bool lethal);

    Ref<GameObject> flagCopy_;
};
