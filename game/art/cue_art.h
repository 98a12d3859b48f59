#pragma once
// The battle's reading aids: digits for damage numbers (one sheet, so every number draws in one batch),
// the hit vignette's edge glow, the reach bracket, the off-screen marker, the weapon-kind mark and the
// line-of-fire guide. All white, tinted by their users.
#include <string>
#include <vector>

#include "game/art/art_kit.h"

namespace CueArt {
/// "digit_0" .. "digit_9", and "digit_dot"; 40 x 64 px each, drawn white with a dark rim.
std::string DigitName(int digit);
inline constexpr const char* kDigitDot = "digit_dot";
inline constexpr float kDigitAspect = 40.0f / 64;  ///< width over height
/// A glow along one screen edge fading inwards: 0 left, 1 right, 2 bottom, 3 top.
std::string EdgeGlowName(int side);
inline constexpr const char* kBracket = "cue_bracket";         ///< one corner of a target bracket
inline constexpr const char* kEdgeMarker = "cue_edge_marker";  ///< a chevron pointing right
inline constexpr const char* kKindMark = "cue_kind_mark";      ///< a small diamond
inline constexpr const char* kFireGuide = "cue_fire_guide";    ///< a thin line fading towards its right end

/// The hue that marks an enemy whose dearest turret is of `turretType` (0..9), on its ship and its
/// board row; grey for none.
Color KindColor(int turretType);

std::vector<ArtKit::NamedImage> DrawAll();
}  // namespace CueArt
