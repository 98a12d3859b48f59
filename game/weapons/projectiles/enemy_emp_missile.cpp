/*
 * Delays the EMP shot's contacts with a timed call that opens its two colliders, then turns a
 * contact with the player's tag into a stun.
 */
#include "game/weapons/projectiles/enemy_emp_missile.h"

#include "engine/physics/collider.h"
#include "game/weapons/battle_state.h"
#include "game/weapons/collision_tags.h"

void EnemyEMPMissile::OnEnable() {
    if (!circleCol2d) circleCol2d = gameObject->GetComponent<CircleCollider>();
    // Closed again at each enabling, because a shot that is used again comes back with the
    // colliders ColliderOn opened.
    if (CircleCollider* c = circleCol2d.get()) c->SetEnabled(false);
    if (CircleCollider* c = empCircleCol2d.get()) c->SetEnabled(false);
    Invoke(&EnemyEMPMissile::ColliderOn, kArmDelay);
}

void EnemyEMPMissile::ColliderOn() {
    if (CircleCollider* c = circleCol2d.get()) c->SetEnabled(true);
    if (CircleCollider* c = empCircleCol2d.get()) c->SetEnabled(true);
}

void EnemyEMPMissile::OnTriggerEnter(Collider& other) {
    if (other.gameObject->tag == Tags::kPlayer) BattleState::StunPlayer();
}
