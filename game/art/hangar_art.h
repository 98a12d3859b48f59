#pragma once
// The hangar's and the first scene's own pictures: the logo's turret emblem, the stage lock's
// padlock, and the icons of the battle, back and reset buttons (white, tinted by their buttons).
#include <vector>

#include "game/art/art_kit.h"

namespace HangarArt {
inline constexpr const char* kLogoEmblem = "logo_emblem";  ///< a stylised turret in a ring, own colours
inline constexpr const char* kPadlock = "icon_padlock";    ///< white
inline constexpr const char* kIconPlay = "icon_play";      ///< white triangle pointing right
inline constexpr const char* kIconBack = "icon_back";      ///< white arrow pointing left
inline constexpr const char* kIconReset = "icon_reset";    ///< white circular arrow
inline constexpr const char* kIconGear = "icon_gear";      ///< white cog with a hole: the settings

/// Draws every hangar picture (deterministic: the same pixels every run).
std::vector<ArtKit::NamedImage> DrawAll();
}  // namespace HangarArt
