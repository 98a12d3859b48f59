#pragma once
// The slot editor's pictures on the hangar's ship model: the marker of an empty turret spot (a dashed
// ring) and the cover of the selected spot (a solid ring), both in the player's cyan.
#include <vector>

#include "game/art/art_kit.h"

namespace SlotArt {
inline constexpr const char* kEmptySpot = "slot_empty_spot";  ///< dashed cyan ring
inline constexpr const char* kSpotCover = "slot_spot_cover";  ///< solid cyan ring with a soft glow

/// Draws both pictures (deterministic: the same pixels every run).
std::vector<ArtKit::NamedImage> DrawAll();
}  // namespace SlotArt
