#pragma once
// The game viewport inside a window: the largest rectangle of the reference aspect, centred, with
// bars on the other sides. Pixel coordinates with the origin at the window's top-left, as SDL has them.
#include "engine/core/math.h"

struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Viewport&) const = default;
};

/// Fits `referenceWidth` x `referenceHeight` into an output of the given pixel size.
Viewport Letterbox(int outputWidth, int outputHeight, int referenceWidth, int referenceHeight);
/// Window pixel (top-left origin, y down) → game screen pixel (viewport's bottom-left origin, y up).
Vector2 WindowToScreen(Vector2 windowPixel, const Viewport& viewport);
