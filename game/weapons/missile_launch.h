#pragma once
// The missile launcher's sequence, the same on both sides: the waiting missile grows on the launcher
// from nothing to full size, and once it is fully shown it is hidden and the real shot leaves.
#include <utility>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace MissileLaunch {

/// Seconds the waiting missile takes to grow to full size.
constexpr float kGrowSeconds = 0.5f;

/// Shows `image` from zero scale and grows it to full size; `launch` runs once it is fully shown.
inline void GrowThenLaunch(GameObject& image, TweenCallback launch) {
    image.transform.localScale = {0, 0, 0};
    image.SetActive(true);
    Tweens::Scale(image.transform, 1, kGrowSeconds).OnComplete(std::move(launch));
}

/// Hides the waiting missile as the real shot takes its place.
inline void HideImage(GameObject& image) {
    image.transform.localScale = {0, 0, 0};
    image.SetActive(false);
}

}  // namespace MissileLaunch
