/*
 * Switches one collider for both activation and contacts. Only OnEnable looks it up; ColOn and
 * ColOff use the stored field and skip the switching while it is empty.
 */
#include "game/weapons/collider_rearm.h"

#include "engine/physics/collider.h"

void ColliderRearm::OnEnable() {
    RearmedCollider(true);
    BeforeOpen();
    ColOn();
}

void ColliderRearm::ColOn() {
    if (Collider* col = RearmedCollider(false)) col->SetEnabled(true);
}

void ColliderRearm::ColOff() {
    if (Collider* col = RearmedCollider(false)) col->SetEnabled(false);
    CancelInvoke(&ColliderRearm::ColOn);
    Invoke(&ColliderRearm::ColOn, kRearmSeconds);
}
