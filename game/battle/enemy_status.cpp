/*
 * Runs an enemy ship's life from setup to death. A trigger contact becomes a damage value by its
 * tag and goes through HPChange, which applies the reach rule, lowers the hit points, redraws the
 * bar and starts the death at zero; ShowHit then reports the outcome to the hull flash and the hit
 * listeners. isLive gates all of this: it turns true only in SettingOn, 0.1 s after the ship is
 * shown, and false in DeadAnim.
 */
#include "game/battle/enemy_status.h"

#include <algorithm>

#include "engine/fx/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "game/battle/battle_data.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/enemy_move_auto.h"
#include "game/battle/explosion_fx.h"
#include "game/battle/hit_flash.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/in_game_ui_mgr.h"
#include "game/battle/player_move_manager.h"
#include "game/ui/palette.h"
#include "game/weapons/battle_stats.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/hit_event.h"
#include "game/weapons/pool_manager.h"
#include "game/weapons/weapon_data.h"
#include "game/weapons/weapon_sounds.h"

namespace {
constexpr float kFlashDelay = 0.1f;
constexpr float kFlashFade = 0.5f;
constexpr float kDeathShrink = 0.2f;

Color NormalColor() {
    return InGameManager::Instance ? InGameManager::Instance->color_EnemyHPNormal : Palette::kAmber;
}
Color LowColor() {
    return InGameManager::Instance ? InGameManager::Instance->color_EnemyHPLow : Palette::kDamageRed;
}
}  // namespace

void EnemyStatus::OnEnable() {
    Invoke(&EnemyStatus::SettingOn, 0.1f);
}

void EnemyStatus::SettingOn() {
    if (!myCircleColr2d) myCircleColr2d = gameObject->GetComponent<CircleCollider>();
    isLive = true;
    // Whatever f_hp holds at this moment becomes the full bar, so the ship's hit points must be
    // set before this runs.
    f_myOriginalHP = f_hp;
    if (SpriteRenderer* bar = spr_HPBar.get()) {
        bar->gameObject->SetActive(true);
        bar->color = NormalColor();
        bar->transform().localScale = {1, 1, 1};
    }
    if (SpriteRenderer* flash = spr_HPDMG.get()) {
        flash->gameObject->SetActive(false);
        flash->color = Color::White();
    }
    if (Label* label = text_userName.get()) label->text = str_Name;

    EnemyManager* roster = EnemyManager::Instance;
    GameObject* spot = tr_flagPos.get();
    if (roster && spot && i_flagIndex >= 0 &&
        static_cast<std::size_t>(i_flagIndex) < roster->go_flag.size()) {
        Destroy(flagCopy_.get());  // a second setup replaces the picture
        flagCopy_ =
            Instantiate(roster->go_flag[static_cast<std::size_t>(i_flagIndex)], spot, [](GameObject& flag) {
                flag.transform.localPosition = {0, 0, 0};
                flag.transform.localScale = {1, 1, 1};
            });
    }
}

int EnemyStatus::ChargedKind(const std::string& tag) {
    if (int slot = Tags::PlayerMissileSlot(tag); slot >= 0) return BattleData::EquippedType(slot);
    if (tag == Tags::kPlayerAssist) return BattleStats::kAssist;
    return BattleStats::kUnknown;
}

float EnemyStatus::DamageForTag(const std::string& tag) {
    if (int slot = Tags::PlayerMissileSlot(tag); slot >= 0) return WeaponData::TurretDMG(slot);
    if (tag == Tags::kPlayerAssist) return WeaponData::AssistDMG();
    // EMP tags return 0, so HPChange leaves at once: the stun works at any distance, costs no hit
    // points and publishes no hit.
    if (tag == Tags::kEMP || tag == Tags::kEnemyEMP) HitEMP();
    return 0;
}

void EnemyStatus::OnTriggerEnter(Collider& other) {
    if (!isLive) return;
    const std::string& tag = other.gameObject->tag;
    // These two locals must live until HPChange returns, because ShowHit picks up the weapon kind
    // and the hit's origin from BattleStats and HitEvents rather than from parameters.
    BattleStats::ChargeFrom source(ChargedKind(tag));
    HitEvents::From from(other.transform().position());
    HPChange(DamageForTag(tag));
}

void EnemyStatus::ShowHit(float value, bool inReach, bool lethal) {
    HitEvent hit;
    hit.amount = value;
    hit.inReach = inReach;
    hit.lethal = lethal;
    hit.weaponKind = BattleStats::ChargingKind();
    hit.at = transform().position();
    hit.from = HitEvents::CurrentSource();
    hit.ship = gameObject;
    if (HitFlash* flash = hitFlash.get()) flash->OnHit(hit, myCircleColr2d ? myCircleColr2d->radius : 0.8f);
    HitEvents::Publish(hit);
}

void EnemyStatus::HPChange(float value) {
    if (value == 0 || !isLive) return;
    // Without a player's ship nobody is within reach.
    PlayerMoveManager* player = PlayerMoveManager::Instance;
    if (!player) return;
    Vector2 here = transform().position();
    Vector2 ship = player->gameObject->transform.position();
    // At 6.5 units or more the hit is still shown, marked as out of reach, but hit points,
    // statistics and bar stay as they were.
    if (Vector2::Distance(here, ship) >= kDamageReach) {
        ShowHit(value, false, false);
        return;
    }

    f_hp -= value;
    // The full value is passed on even when it exceeds what was left: a 20-point hit on a ship
    // with 5 passes 20.
    BattleStats::EnemyDamaged(value);
    SpriteRenderer* bar = spr_HPBar.get();
    SpriteRenderer* flash = spr_HPDMG.get();
    if (bar) Tweens::Kill(bar->gameObject);
    // A fade still running from the last hit would otherwise go on lowering the alpha of the flash
    // restarted below.
    if (flash) Tweens::Kill(flash->gameObject);

    // With 60 of 200 left the fraction is 0.3, under kLowFraction, so the bar turns to the low
    // colour. f_hp itself may go below zero; only the bar's fraction is held at 0.
    float fraction = f_myOriginalHP > 0 ? f_hp / f_myOriginalHP : 0;
    if (fraction <= 0) fraction = 0;
    if (bar) {
        bar->transform().localScale = {fraction, 1, 1};
        if (fraction <= kLowFraction) bar->color = LowColor();
    }
    if (f_hp <= 0) {
        if (bar) bar->transform().localScale = {0, 1, 1};
        DeadAnim();
    }

    if (flash) {
        GameObject* flashObject = flash->gameObject;
        if (GameObject* end = go_endPos.get()) flashObject->transform.SetPosition(end->transform.position());
        flashObject->SetActive(true);
        // The flash is as wide as the share just lost, 50 of 200 giving 0.25, and a hit larger
        // than the whole bar stops at 1.
        float width = f_myOriginalHP > 0 ? std::min(value / f_myOriginalHP, 1.0f) : 1.0f;
        flashObject->transform.localScale = {width, 1, 1};
        flash->color = LowColor();
        Ref<GameObject> hideLater = flashObject;
        Tweens::Alpha(flashObject, &flash->color, 0, kFlashFade).Delay(kFlashDelay).OnComplete([hideLater] {
            if (GameObject* o = hideLater.get()) o->SetActive(false);
        });
    }
    // Comes after DeadAnim on a killing hit, so listeners find isLive already false and must go by
    // the lethal flag.
    ShowHit(value, true, f_hp <= 0);
}

void EnemyStatus::DeadAnim() {
    if (!isLive) return;
    WeaponSounds::Play(WeaponSounds::Kind::Explosion);
    if (PoolManager* pools = PoolManager::Instance)
        if (GameObject* boom = pools->pool_EnemyDestroy.Get(transform().position(), 0))
            if (ExplosionFx* fx = boom->GetComponent<ExplosionFx>()) fx->Tint(color_explosion);
    // Cleared before the ranking refresh, so a count of living enemies made from there leaves this
    // ship out, and before the shrink, so contacts in those 0.2 s do nothing.
    isLive = false;
    if (InGameUIMgr* hud = InGameUIMgr::Instance) hud->RankingTextUpdate();
    Ref<GameObject> ship = gameObject;
    Tweens::Scale(transform(), 0, kDeathShrink).OnComplete([ship] {
        if (GameObject* o = ship.get()) o->SetActive(false);
    });
}

void EnemyStatus::HitEMP() {
    if (EnemyMoveAuto* move = enemyMoveAuto.get()) move->HitEMP();
    if (ParticleSystem* effect = ptclEMP.get()) effect->Play();
}
