#include "game/hangar/ship_preview.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace {
void CollidersOff(GameObject& o) {
    std::vector<Collider*> colliders;
    o.GetComponentsInChildren(colliders, /*includeInactive=*/true);
    for (Collider* collider : colliders) collider->SetEnabled(false);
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
