#pragma once
// The hangar's turret lists: the tab bar (upgrade, store, sell, change) across the top of `area` and the
// four scroll views under it, with the ship rows in the upgrade view, all wired to a TurretButtonManager
// on its own object under `managerParent`. The manager is left inactive: the scene activates it once the
// hangar around it is built (its start-up builds the cards). Keep `managerParent` outside any panel that
// is switched on and off, so the start-up runs once per visit.
#include "engine/core/game_object.h"

class TurretButtonManager;

namespace TurretListTemplate {
inline constexpr float kTabWidth = 250;
inline constexpr float kTabHeight = 120;
inline constexpr float kTabBarHeight = 140;  ///< the tab row and the gap under it

TurretButtonManager* Build(GameObject* managerParent, GameObject* area);
}  // namespace TurretListTemplate
