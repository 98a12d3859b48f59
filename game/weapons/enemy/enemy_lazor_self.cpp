#include "game/weapons/enemy/enemy_lazor_self.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/weapons/battle_state.h"
#include "game/weapons/battle_stats.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/hit_event.h"
#include "game/weapons/weapon_kind.h"

void EnemyLazorSelf::OnEnable() {
    if (!myBoxCol2d) myBoxCol2d = gameObject->GetComponent<BoxCollider>();
    if (!sprMine) sprMine = gameObject->GetComponent<SpriteRenderer>();
}

void EnemyLazorSelf::ColliderOn() {
    if (BoxCollider* col = myBoxCol2d.get()) col->SetEnabled(true);
    // One closing per flash: a pending one from an earlier flash must not cut this one short.
    CancelInvoke(&EnemyLazorSelf::ColliderOff);
    Invoke(&EnemyLazorSelf::ColliderOff, kColliderSeconds);
}

void EnemyLazorSelf::ColliderOff() {
    if (BoxCollider* col = myBoxCol2d.get()) col->SetEnabled(false);
}

void EnemyLazorSelf::OnTriggerEnter(Collider& other) {
    if (other.gameObject->tag != Tags::kPlayer) return;
    // Several events of one step reach a closed beam too; a flash still hurts only once.
    if (BoxCollider* col = myBoxCol2d.get(); col && !col->enabled()) return;
    BattleStats::ChargeFrom source(WeaponKind::Of(*gameObject));
    HitEvents::From from(transform().position());
    BattleState::HitPlayer(f_enemyMissileDMG);
    ColliderOff();
}
