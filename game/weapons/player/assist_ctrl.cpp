/*
 * An enemy's touch closes the collider; this handler itself deals no damage.
 */
#include "game/weapons/player/assist_ctrl.h"

#include "engine/physics/collider.h"
#include "game/weapons/collision_tags.h"

void AssistCtrl::OnTriggerEnter(Collider& other) {
    if (other.gameObject->tag != Tags::kEnemy) return;
    ColOff();
}
