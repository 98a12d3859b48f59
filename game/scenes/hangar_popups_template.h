#pragma once
// The hangar's popups: the sell confirmation, the reset confirmation with the overlay that blocks
// presses after an erase, the two ad overlays, and the coin picture of the coin fly.
#include "engine/core/game_object.h"

class HomeUI;

namespace HangarPopups {
/// Builds every popup under `parent` (inactive) and wires them into `ui`.
void Build(GameObject* parent, HomeUI& ui);
/// One flying coin (the pool's template).
void CoinImage(GameObject& root);
}  // namespace HangarPopups
