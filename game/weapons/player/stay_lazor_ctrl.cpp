#include "game/weapons/player/stay_lazor_ctrl.h"

#include "engine/physics/collider.h"
#include "game/weapons/collision_tags.h"
#include "game/weapons/weapon_sounds.h"

void StayLazorCtrl::OnEnable() {
    if (!myBoxCol2d) myBoxCol2d = gameObject->GetComponent<BoxCollider>();
    ColOn();
}

void StayLazorCtrl::OnTriggerEnter(Collider& other) {
    if (other.gameObject->tag != Tags::kEnemy) return;
    WeaponSounds::Play(WeaponSounds::Kind::StayLazorHit);
    ColOff();
}

void StayLazorCtrl::ColOn() {
    if (BoxCollider* col = myBoxCol2d.get()) col->SetEnabled(true);
}

void StayLazorCtrl::ColOff() {
    if (BoxCollider* col = myBoxCol2d.get()) col->SetEnabled(false);
    // Several ships touched in one step close it once and reopen it once.
    CancelInvoke(&StayLazorCtrl::ColOn);
    Invoke(&StayLazorCtrl::ColOn, kRearmSeconds);
}
