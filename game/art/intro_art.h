#pragma once
// The intro's pictures: the guide's hand in two frames (finger resting; finger pressed, with a ring
// under the fingertip). Both are white with a dark outline so they read on any background; the
// fingertip sits at the picture's top centre.
#include <vector>

#include "game/art/art_kit.h"

namespace IntroArt {
inline constexpr const char* kHandRest = "intro_hand";
inline constexpr const char* kHandPress = "intro_hand_press";
/// Where the fingertip lies in the picture, as a fraction of its size from the bottom-left.
inline constexpr Vector2 kFingertip{0.5f, 0.84f};

/// Draws both frames (deterministic: the same pixels every run).
std::vector<ArtKit::NamedImage> DrawAll();
}  // namespace IntroArt
