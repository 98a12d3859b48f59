#pragma once
// The results screen's object tree: a canvas above the HUD holding the popup, both wheels, the coin
// result panel, the bottom buttons, the rate prompt and the coin images of the burst. Built inactive;
// the HUD activates it when the battle ends.
#include "engine/core/game_object.h"

namespace ResultsScreen {
inline constexpr int kCoinPoolSize = 40;             ///< enough free images for a whole burst
inline constexpr float kBottomButtonsStartY = -200;  ///< below the screen's bottom edge

/// Builds the tree under `parent` (null: at the root) and returns its root, inactive.
GameObject* Build(GameObject* parent = nullptr);
}  // namespace ResultsScreen
