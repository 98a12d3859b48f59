#pragma once
// The hangar scene "Upgrade" (also registered as "Home"): the fixed camera with the two anchors of the
// ship preview, the preview itself, and the canvas of the home screen, started in order by a HomeLoader.
#include "game/scenes/hangar_screen_template.h"

namespace HangarScene {
inline constexpr const char* kName = "Upgrade";
inline constexpr const char* kHomeName = "Home";

/// Where the preview sits on each panel (world units) and its scale there.
inline constexpr float kUpgradeAnchorY = 2.5f, kUpgradeAnchorScale = 2.4f;
inline constexpr float kSelectAnchorY = 3.3f, kSelectAnchorScale = 1.6f;

/// Builds the scene; returns where later pieces attach.
HangarScreen::Parts Build();
/// Registers "Upgrade" and "Home".
void Register();
}  // namespace HangarScene
