#include "game/weapons/player/saw_col_ctel.h"

#include "engine/physics/collider.h"
#include "game/weapons/collision_tags.h"

void SawColCtel::OnEnable() {
    if (!myCirCol2d) myCirCol2d = gameObject->GetComponent<CircleCollider>();
    ColOn();
}

void SawColCtel::OnTriggerEnter(Collider& other) {
    if (other.gameObject->tag != Tags::kEnemy) return;
    ColOff();
}

void SawColCtel::ColOn() {
    if (CircleCollider* col = myCirCol2d.get()) col->SetEnabled(true);
}

void SawColCtel::ColOff() {
    if (CircleCollider* col = myCirCol2d.get()) col->SetEnabled(false);
    // Several ships touched in one step close it once and reopen it once.
    CancelInvoke(&SawColCtel::ColOn);
    Invoke(&SawColCtel::ColOn, kRearmSeconds);
}
