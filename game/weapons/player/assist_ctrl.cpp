#include "game/weapons/player/assist_ctrl.h"

#include "engine/physics/collider.h"
#include "game/weapons/collision_tags.h"

void AssistCtrl::OnEnable() {
    if (!myCirCol2d) myCirCol2d = gameObject->GetComponent<CircleCollider>();
    ColOn();
}

void AssistCtrl::OnTriggerEnter(Collider& other) {
    if (other.gameObject->tag != Tags::kEnemy) return;
    ColOff();
}

void AssistCtrl::ColOn() {
    if (CircleCollider* col = myCirCol2d.get()) col->SetEnabled(true);
}

void AssistCtrl::ColOff() {
    if (CircleCollider* col = myCirCol2d.get()) col->SetEnabled(false);
    // Several ships touched in one step close it once and reopen it once.
    CancelInvoke(&AssistCtrl::ColOn);
    Invoke(&AssistCtrl::ColOn, kRearmSeconds);
}
