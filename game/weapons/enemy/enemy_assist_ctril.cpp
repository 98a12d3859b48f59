/*
 * Draws a damage value for the selected stage, keeps it for the whole activation and charges it to
 * the player's ship at each contact.
 */
#include "game/weapons/enemy/enemy_assist_ctril.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/weapons/battle_state.h"
#include "game/weapons/battle_stats.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/hit_event.h"
#include "game/weapons/weapon_kind.h"

EnemyAssistCtril::Range EnemyAssistCtril::DMGRangeFor(int stage) {
    // Stages below 1 give a fixed 10; stages from 5 up share the last range.
    if (stage < 1) return {10, 10};
    switch (stage) {
        case 1:
            return {10, 14};
        case 2:
            return {16, 21};
        case 3:
            return {20, 39};
        case 4:
            return {30, 39};
        default:
            return {40, 69};
    }
}

void EnemyAssistCtril::DMGSETTING() {
    const Range r = DMGRangeFor(BattleState::SelectedStage());
    // The range includes its maximum, hence the + 1: stage 2 draws from 16 to 21 by passing 16 and
    // 22.
    f_DMG = static_cast<float>(Random::Range(r.min, r.max + 1));
}

void EnemyAssistCtril::OnTriggerEnter(Collider& other) {
    if (other.gameObject->tag != Tags::kPlayer) return;
    // Both marks must be alive during HitPlayer, so they are named locals.
    BattleStats::ChargeFrom source(WeaponKind::Of(*gameObject));
    HitEvents::From from(transform().position());
    BattleState::HitPlayer(f_DMG);
    ColOff();
}
