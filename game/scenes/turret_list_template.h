#pragma once
// The hangar's turret lists: the tab bar (upgrade, store, sell, change) across the top of `area` and the
// four scroll views under it, with the ship rows in the upgrade view, all wired to a TurretButtonManager
// on its own object under `managerParent`. The manager is left inactive: the scene activates it once the
// hangar around it is built (its start-up builds the cards). Keep `managerParent` outside any panel that
// is switched on and off, so the start-up runs once per visit.
#include "engine/core/game_object.h"

class Button;
class Image;
class TurretButtonManager;
template <typename T>
class Ref;

namespace TurretListTemplate {
inline constexpr float kTabWidth = 250;
inline constexpr float kTabHeight = 120;
inline constexpr float kTabBarHeight = 140;  ///< the tab row and the gap under it

TurretButtonManager* Build(GameObject* managerParent, GameObject* area);

/// Tab `index` (0 upgrade, 1 store, 2 sell, 3 change) under `bar` at its place in the bar, with its
/// selected and unselected faces; also for overlays that stand for the real tabs.
Button* TabButton(GameObject* bar, int index, Ref<Image>& active, Ref<Image>& inactive);
}  // namespace TurretListTemplate
