#include "game/hangar/ship_preview.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/weapons/player/assist_ctrl.h"

namespace {
void CollidersOff(GameObject& o) {
    std::vector<Collider*> colliders;
    o.GetComponentsInChildren(colliders, /*includeInactive=*/true);
    for (Collider* collider : colliders) collider->SetEnabled(false);
    // The assist blade would switch its collider back on when it wakes; it only spins here.
    std::vector<AssistCtrl*> assists;
    o.GetComponentsInChildren(assists, /*includeInactive=*/true);
    for (AssistCtrl* assist : assists) assist->SetEnabled(false);
}

void Hide(GameObject& ship, const char* child) {
    if (GameObject* o = ship.FindChild(child)) o->SetActive(false);
}
}  // namespace

namespace ShipPreview {
void HangarMode(GameObject& ship) {
    Hide(ship, "ReachRing");
    Hide(ship, "HPBarRoot");  // the bar and its damage flash
    CollidersOff(ship);
}
}  // namespace ShipPreview
