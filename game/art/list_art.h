#pragma once
// Pictures of the hangar's turret lists: one preview per turret kind, drawn from the battle's turret
// art on a soft glow (display only), and the four tab icons (white, tinted by the tab).
#include <string>
#include <vector>

#include "game/art/art_kit.h"

namespace ListArt {
std::string PreviewName(int turretType);  ///< "turret_preview_<type>"
inline constexpr const char* kIconUpgrade = "icon_wrench";
inline constexpr const char* kIconStore = "icon_cart";
inline constexpr const char* kIconSell = "icon_price_tag";  ///< a price tag: the sell tab
inline constexpr const char* kIconChange = "icon_swap";
inline constexpr const char* kIconShipHP = "icon_shield";
inline constexpr const char* kIconAssist = "icon_assist";

/// Draws every list picture (deterministic: the same pixels every run).
std::vector<ArtKit::NamedImage> DrawAll();
}  // namespace ListArt
