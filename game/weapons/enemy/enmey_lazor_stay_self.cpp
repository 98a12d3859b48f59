/*
 * Entry of the player's ship deals one hit and closes the collider; a delayed ColOn opens it
 * again, so lasting contact can hit repeatedly.
 */
#include "game/weapons/enemy/enmey_lazor_stay_self.h"

#include "game/battle/battle_stats.h"
#include "game/weapons/weapon_kind.h"
#include "engine/physics/collider.h"
#include "game/battle/player_move_manager.h"
#include "game/weapons/collision_tags.h"

void EnmeyLazorStaySelf::OnEnable() {
    if (!myBoxCol2d) myBoxCol2d = gameObject->GetComponent<BoxCollider>();
    // A hit shortly before deactivation may have left the collider closed, so activation opens it.
    ColOn();
}

void EnmeyLazorStaySelf::OnTriggerEnter(Collider& other) {
    if (other.gameObject->tag != Tags::kPlayer) return;
    BattleStats::ChargeFrom source(WeaponKind::Of(*gameObject));
    if (PlayerMoveManager* player = PlayerMoveManager::Instance) player->HitEnemy(f_dmg);
    ColOff();
}

void EnmeyLazorStaySelf::ColOn() {
    if (BoxCollider* col = myBoxCol2d.get()) col->SetEnabled(true);
}

void EnmeyLazorStaySelf::ColOff() {
    if (BoxCollider* col = myBoxCol2d.get()) col->SetEnabled(false);
    // Keeps a single ColOn pending; an older one would reopen the collider before the full
    // kRearmSeconds had passed.
    CancelInvoke(&EnmeyLazorStaySelf::ColOn);
    Invoke(&EnmeyLazorStaySelf::ColOn, kRearmSeconds);
}
