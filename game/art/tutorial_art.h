#pragma once
// The tutorial's pictures: the pointing hand in its two frames (finger up; finger pressed with a ring
// at its tip) and the pointer mark, all white with a dark outline so they read on any face.
#include <vector>

#include "game/art/art_kit.h"

namespace TutorialArt {
inline constexpr const char* kHandUp = "tutorial_hand_up";
inline constexpr const char* kHandPressed = "tutorial_hand_pressed";
inline constexpr const char* kPointMark = "tutorial_point";  ///< a ring with an arrow pointing down at it
/// Where the fingertip sits in both hand pictures, as a fraction of the picture (the hand's pivot).
inline constexpr Vector2 kHandTip{0.4f, 0.78f};

std::vector<ArtKit::NamedImage> DrawAll();
}  // namespace TutorialArt
