#pragma once
// The results screen's pictures (and the shared button faces): the spin wheel's quarter, rim and base,
// its pointer, the trophy cup, the ranking icon, and rounded button faces, filled and outlined.
#include <vector>

#include "game/art/art_kit.h"
#include "game/ui/kit_sprites.h"

namespace ResultsArt {
inline constexpr const char* kButton = KitSprites::kButton;
inline constexpr const char* kButtonOutline = KitSprites::kButtonOutline;  ///< in its own colours
inline constexpr const char* kWheelQuarter =
    "wheel_quarter";                                     ///< white quarter disc about its bottom-left corner
inline constexpr const char* kWheelBase = "wheel_base";  ///< the dark disc under the segments
inline constexpr const char* kWheelRim = "wheel_rim";    ///< rim, segment dividers and hub, over the segments
inline constexpr const char* kPointer = "wheel_pointer";     ///< a triangle pointing down
inline constexpr const char* kCup = "icon_cup";              ///< in its own amber
inline constexpr const char* kIconRanking = "icon_ranking";  ///< white podium, tinted by the button
/// The button faces' unstretched margin: their 24-pixel corners plus the edge.
inline constexpr float kButtonSlice = 28;

/// Draws every results picture (deterministic: the same pixels every run).
std::vector<ArtKit::NamedImage> DrawAll();
}  // namespace ResultsArt
