#pragma once
// The pause menu's object tree: its own canvas just above the HUD, the 0.7 dimmer, and a centred panel
// with the music and effects toggles (ON / OFF faces), then rate, home and close. Also the HUD's
// option button that opens it.
#include "engine/core/game_object.h"

class Pause;

namespace PauseMenu {
inline constexpr int kSortingOrder = 15;  ///< above the HUD (10), below the results screen (20)
inline constexpr float kDimAlpha = 0.7f;

/// Builds the tree under `parent` (null: at the root) and returns its root, inactive; activating it
/// starts the menu closed.
GameObject* Build(GameObject* parent = nullptr);
/// The option button at the HUD's top-right, under the coins; a press opens `pause`.
GameObject* OptionButton(GameObject* hud, Pause& pause);
}  // namespace PauseMenu
