#pragma once
// The hangar scene "Upgrade" (also registered as "Home"): the fixed camera with the two anchors of the
// ship preview, the preview itself, and the canvas of the home screen, started in order by a HomeLoader.
#include "game/scenes/hangar_screen_template.h"

namespace HangarScene {
inline constexpr const char* kName = "Upgrade";
inline constexpr const char* kHomeName = "Home";

/// Where the preview sits on each panel (world units) and its scale there. The model reaches about
/// 1.1 hull units from its centre with a turret on its fore or aft spot: on the upgrade panel it fits
/// between the counters and the tab bar, so that every spot can be pressed whichever way it is turned;
/// on the stage panel, between the counters and the first stage card.
inline constexpr float kUpgradeAnchorY = 2.6f, kUpgradeAnchorScale = 1.55f;
inline constexpr float kSelectAnchorY = 3.45f, kSelectAnchorScale = 1.15f;

/// Builds the scene; returns where later pieces attach.
HangarScreen::Parts Build();
/// Registers "Upgrade" and "Home".
void Register();
}  // namespace HangarScene
