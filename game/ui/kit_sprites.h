#pragma once
// The sprites the kits build with, by name: the art draws them under these names at start-up.
namespace KitSprites {
inline constexpr const char* kHudPanel = "hud_panel";  ///< the rounded HUD panel, nine-sliced
inline constexpr const char* kButton = "ui_button";    ///< white rounded face, tinted by the button
inline constexpr const char* kButtonOutline = "ui_button_outline";  ///< dark face with a light edge
}  // namespace KitSprites
