/*
 * Charges the blade's damage on contact with the player's ship, then closes the collider so that
 * the next hit has to wait for the rearm delay.
 */
#include "game/weapons/enemy/enemy_saw_self.h"

#include "engine/physics/collider.h"
#include "game/weapons/battle_state.h"
#include "game/weapons/battle_stats.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/hit_event.h"
#include "game/weapons/weapon_kind.h"

void EnemySawSelf::OnTriggerEnter(Collider& other) {
    if (other.gameObject->tag != Tags::kPlayer) return;
    BattleStats::ChargeFrom source(WeaponKind::Of(*gameObject));
    HitEvents::From from(transform().position());
    BattleState::HitPlayer(f_dmg);
    ColOff();
}
