/*
 * Contacts without the enemy tag return first, so they neither sound nor close the beam's
 * collider.
 */
#include "game/weapons/player/stay_lazor_ctrl.h"

#include "engine/physics/collider.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/weapon_sounds.h"

void StayLazorCtrl::OnTriggerEnter(Collider& other) {
    if (other.gameObject->tag != Tags::kEnemy) return;
    WeaponSounds::Play(WeaponSounds::Kind::StayLazorHit);
    ColOff();
}
