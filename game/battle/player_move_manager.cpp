/*
 * Holds the player's ship's health from setup to death. Setting fills the hit points and resets
 * the bar shortly after the ship is enabled; from then on HitEnemy takes each hit, redraws the
 * bar, opens the results on the killing one and finally publishes a HitEvent. An EMP stun runs
 * beside this as a flag cleared by a delayed call, and FixedUpdate holds the position inside the
 * arena's limits.
 */
#include "game/battle/player_move_manager.h"

#include "engine/tween/tweens.h"
#include "game/battle/battle_data.h"
#include "game/battle/hit_flash.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/in_game_ui_mgr.h"
#include "game/services/sound_manager.h"
#include "game/weapons/battle_stats.h"
#include "game/weapons/hit_event.h"
#include "game/weapons/projectiles/arena_bounds.h"

void PlayerMoveManager::OnEnable() {
    Instance = this;
    // Until Setting has run, a new ship has isPlayerLive false, so a hit in that gap plays its
    // sound and does nothing else.
    Invoke(&PlayerMoveManager::Setting, 0.1f);
}

void PlayerMoveManager::OnDestroy() {
    // Another ship may have taken over Instance since, and that one must stay registered.
    if (Instance == this) Instance = nullptr;
}

void PlayerMoveManager::Setting() {
    // In the hangar the ship is left not live, with its bar untouched.
    if (HangarScreenExists && HangarScreenExists()) return;
    if (!myCirCol2D) myCirCol2D = gameObject->GetComponent<CircleCollider>();
    PhycisON();
    isPlayerLive = true;
    isEMPHitted = false;
    f_myHP = BattleData::PlayerFullHP();
    const InGameManager* arena = InGameManager::Instance;
    if (SpriteRenderer* bar = spr_HPbar.get()) {
        bar->gameObject->SetActive(true);
        if (arena) bar->color = arena->color_HPNormal;
        bar->transform().localScale = {1, 1, 1};
    }
    if (SpriteRenderer* flash = spr_HPbarDMG.get()) {
        if (arena) flash->color = arena->color_HPLow;
        flash->transform().localScale = {1, 1, 1};
        flash->gameObject->SetActive(false);
    }
}

// Damage dealt to this ship, in hit points. With 200 full and 110 left, a hit of 50 leaves 60: the
// bar scales to 0.3 and takes the low colour, since 0.3 is under 0.35, and the flash piece is 50 /
// 200 = 0.25 wide.
void PlayerMoveManager::HitEnemy(float dmg) {
    if (SoundManager::Instance) SoundManager::Instance->PlayEffect("hit");
    if (!isPlayerLive) return;
    f_myHP -= dmg;
    BattleStats::PlayerDamaged(dmg);
    SpriteRenderer* bar = spr_HPbar.get();
    SpriteRenderer* flash = spr_HPbarDMG.get();
    if (bar) Tweens::Kill(bar->gameObject);
    // A fade left from the previous hit would go on dimming this hit's flash and then switch it
    // off early.
    if (flash) Tweens::Kill(flash->gameObject);

    const float fullHP = BattleData::PlayerFullHP();
    const float fraction = f_myHP / fullHP;
    const InGameManager* arena = InGameManager::Instance;
    if (bar) {
        bar->transform().localScale = {fraction, 1, 1};
        if (fraction <= 0.35f && arena) bar->color = arena->color_HPLow;
    }
    if (f_myHP <= 0) {
        // Cleared before the results open, so later hits stop at the check above and cannot open
        // them again.
        isPlayerLive = false;
        // The last hit can push the health below zero, and a negative scale would draw the bar
        // mirrored.
        if (bar) bar->transform().localScale = {0, 1, 1};
        // The ship's own explosion plays under the results as they open.
        if (GameObject* boom = go_deathFx.get()) {
            boom->transform.SetPosition(transform().position());
            boom->SetActive(true);
        }
        if (InGameUIMgr::Instance) InGameUIMgr::Instance->EndingPopupOpen();
    }
    if (flash) {
        if (go_hpBarEndPos) flash->transform().SetPosition(go_hpBarEndPos->transform.position());
        flash->gameObject->SetActive(true);
        flash->transform().localScale = {dmg / fullHP, 1, 1};
        if (arena) flash->color = arena->color_HPLow;
        // The fade ends 0.6 s later, when the flash object may be gone, so the callback holds a
        // Ref and tests it.
        Ref<GameObject> flashObject = flash->gameObject;
        Tweens::Alpha(flash->gameObject, &flash->color, 0, 0.5f).Delay(0.1f).OnComplete([flashObject] {
            if (flashObject) flashObject->SetActive(false);
        });
    }
    HPCheck(fraction);

    HitEvent hit;
    hit.amount = dmg;
    hit.onPlayer = true;
    // The ship was live on entry, so not being live here means this very hit killed it.
    hit.lethal = !isPlayerLive;
    hit.weaponKind = BattleStats::ChargingKind();
    hit.at = transform().position();
    hit.from = HitEvents::CurrentSource();
    if (HitFlash* white = hitFlash.get()) white->Flash();
    HitEvents::Publish(hit);
}

// Goes by f_myHP, not the argument: a dead ship shrinks to nothing in 0.3 s.
void PlayerMoveManager::HPCheck(float /*f_hpPercent*/) {
    if (f_myHP <= 0) Tweens::Scale(transform(), 0.0f, 0.3f);
}

void PlayerMoveManager::EMPHitted() {
    if (SoundManager::Instance) SoundManager::Instance->PlayEffect("hitemp");
    isEMPHitted = true;
    BattleStats::PlayerStunned();
    if (ptcl_EMP) ptcl_EMP->Play();
    // Every hit schedules its own end: a hit during a stun does not lengthen it.
    Invoke(&PlayerMoveManager::EMPEnd, kEMPStunSeconds);
}

// After hits at 0 s and 2 s, the first call ends the stun at 3 s.
void PlayerMoveManager::EMPEnd() {
    if (ptcl_EMP) ptcl_EMP->Stop();
    isEMPHitted = false;
}

void PlayerMoveManager::PhycisON() {
    if (myCirCol2D) myCirCol2D->SetEnabled(true);
}

void PlayerMoveManager::PhycisOFF() {
    if (myCirCol2D) myCirCol2D->SetEnabled(false);
}

void PlayerMoveManager::FixedUpdate() {
    const InGameManager* arena = InGameManager::Instance;
    if (!arena) return;
    transform().SetPosition(
        ArenaBounds::KeepInside(transform().position(), arena->f_xLimit, arena->f_yLimit, kWallMargin));
}
