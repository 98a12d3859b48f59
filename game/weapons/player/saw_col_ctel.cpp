/*
 * Contacts with any other tag return before ColOff and leave the blade's collider open.
 */
#include "game/weapons/player/saw_col_ctel.h"

#include "engine/physics/collider.h"
#include "game/weapons/collision_tags.h"

void SawColCtel::OnTriggerEnter(Collider& other) {
    if (other.gameObject->tag != Tags::kEnemy) return;
    ColOff();
}
