#pragma once
// The hangar's canvas: the counters along the top, the upgrade panel with the place for the turret
// lists, the stage-select panel with its five stage cards and their locks, the battle and back buttons,
// the reset button, the popups and the coin fly layer. Everything is wired into the HomeUI on `root`.
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

class HomeUI;

namespace HangarScreen {
inline constexpr int kStageCount = 5;
inline constexpr int kCoinPoolSize = 2 * 40;  ///< two coin flies may overlap

/// Where later pieces of the hangar attach.
struct Parts {
    /// Under the upgrade panel, between the ship preview and the battle button: the tab bar and the
    /// scrolling card list go here (it slides and hides with the panel).
    RectTransform* listArea = nullptr;
    /// Outside both panels, above them: objects whose start-up must run once per visit (the list
    /// manager, the free gift, the tutorial), which the panel switch never deactivates.
    GameObject* visitRoot = nullptr;
    /// Above everything but the coin fly: popups.
    GameObject* popupRoot = nullptr;
};

/// Builds the canvas under `root` (which carries `ui`) and wires `ui`'s scene references.
Parts Build(GameObject* root, HomeUI& ui);
}  // namespace HangarScreen
