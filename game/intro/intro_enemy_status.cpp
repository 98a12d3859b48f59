/*
 * Keeps an enemy's hit points from its appearance to its death. A trigger contact becomes damage
 * through the other object's tag, HPChange subtracts it and redraws the bar, and at zero DeadAnim
 * plays the death and reports it to the intro. `isLive` gates this path: it is false until
 * SettingOn first runs and false again after death, so later contacts do nothing and the death is
 * counted once.
 */
#include "game/intro/intro_enemy_status.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/intro/intro.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/pool_manager.h"
#include "game/weapons/weapon_sounds.h"

namespace {
constexpr float kFlashDelay = 0.1f;
constexpr float kFlashFade = 0.5f;
constexpr float kDeathShrink = 0.2f;
}  // namespace

void IntroEnemyStatus::OnEnable() {
    Invoke(&IntroEnemyStatus::SettingOn, kSetupDelay);
}

void IntroEnemyStatus::SettingOn() {
    if (!myCircleColr2d) myCircleColr2d = gameObject->GetComponent<CircleCollider>();
    isLive = true;
    f_hp = f_myOriginalHP = kHitPoints;
    if (SpriteRenderer* bar = spr_HPBar.get()) {
        bar->gameObject->SetActive(true);
        bar->transform().localScale = {1, 1, 1};
    }
    if (SpriteRenderer* flash = spr_HPDMG.get()) {
        flash->gameObject->SetActive(false);
        flash->color = Color::White();
    }
}

float IntroEnemyStatus::DamageForTag(std::string_view tag) {
    if (tag == Tags::PlayerMissile(0)) return kShotDamage;
    if (tag == Tags::PlayerMissile(1)) return kBeamDamage;
    return 0;
}

void IntroEnemyStatus::OnTriggerEnter(Collider& other) {
    if (!isLive) return;
    WeaponSounds::Play(WeaponSounds::Kind::PlayerHit);
    HPChange(DamageForTag(other.gameObject->tag));
}

void IntroEnemyStatus::HPChange(float _value) {
    // A tag that deals no damage arrives as 0 and leaves the bar and the flash alone.
    if (_value == 0 || !isLive) return;
    f_hp -= _value;
    SpriteRenderer* bar = spr_HPBar.get();
    SpriteRenderer* flash = spr_HPDMG.get();
    // An earlier hit's fade may still be running; left alive, its completion would hide the flash
    // that this hit is about to show.
    if (bar) Tweens::Kill(bar->gameObject);
    if (flash) Tweens::Kill(flash->gameObject);
    // Held at 0 so that a hit larger than what is left cannot turn the bar inside out; 5 off a
    // full 30 gives 25/30, about 0.83.
    const float fraction = f_myOriginalHP > 0 ? std::max(f_hp / f_myOriginalHP, 0.0f) : 0;
    if (bar) bar->transform().localScale = {fraction, 1, 1};
    if (f_hp <= 0) {
        if (bar) bar->transform().localScale = {0, 1, 1};
        DeadAnim();
    }

    if (!flash) return;
    GameObject* flashObject = flash->gameObject;
    if (GameObject* end = go_endPos.get()) flashObject->transform.SetPosition(end->transform.position());
    flashObject->SetActive(true);
    // The flash is as wide as the share just lost: 5/30, about 0.17, for a shot and 1/30 for a
    // beam contact.
    const float width = f_myOriginalHP > 0 ? std::min(_value / f_myOriginalHP, 1.0f) : 1.0f;
    flashObject->transform.localScale = {width, 1, 1};
    flash->color = color_DMG;
    Ref<GameObject> hideLater = flashObject;
    Tweens::Alpha(flashObject, &flash->color, 0, kFlashFade).Delay(kFlashDelay).OnComplete([hideLater] {
        if (GameObject* o = hideLater.get()) o->SetActive(false);
    });
}

void IntroEnemyStatus::DeadAnim() {
    if (!isLive) return;
    WeaponSounds::Play(WeaponSounds::Kind::Explosion);
    if (PoolManager* pools = PoolManager::Instance) pools->pool_EnemyDestroy.Get(transform().position(), 0);
    isLive = false;
    if (Intro* intro = Intro::Instance) {
        // Lowered before the call, because DeadCountUpdate compares the count with zero and must
        // see this death in it.
        --intro->i_count;
        intro->DeadCountUpdate();
    }
    Ref<GameObject> ship = gameObject;
    Tweens::Scale(transform(), 0, kDeathShrink).OnComplete([ship] {
        if (GameObject* o = ship.get()) o->SetActive(false);
    });
}
