/*
 * Turns a beam contact with the player's ship into one hit. Two scope objects name the weapon kind
 * and the hit's origin while HitEnemy runs, and the collider closes afterwards even when there is
 * no player manager.
 */
#include "game/weapons/enemy/enmey_lazor_stay_self.h"

#include "engine/physics/collider.h"
#include "game/battle/battle_stats.h"
#include "game/battle/hit_event.h"
#include "game/battle/player_move_manager.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/weapon_kind.h"

void EnmeyLazorStaySelf::OnTriggerEnter(Collider& other) {
    if (other.gameObject->tag != Tags::kPlayer) return;
    BattleStats::ChargeFrom source(WeaponKind::Of(*gameObject));
    HitEvents::From from(transform().position());
    if (PlayerMoveManager* player = PlayerMoveManager::Instance) player->HitEnemy(f_dmg);
    ColOff();
}
