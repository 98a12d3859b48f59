#include "engine/render/letterbox.h"

#include <cmath>

Viewport Letterbox(int outputWidth, int outputHeight, int referenceWidth, int referenceHeight) {
    if (outputWidth <= 0 || outputHeight <= 0 || referenceWidth <= 0 || referenceHeight <= 0) return {};
    // Compare aspects in integers so exact fits give no bars from rounding.
    const long long wide = static_cast<long long>(outputWidth) * referenceHeight;
    const long long tall = static_cast<long long>(outputHeight) * referenceWidth;
    Viewport v;
    if (wide > tall) {  // wider than the reference: bars left and right
        v.height = outputHeight;
        v.width = static_cast<int>(
            std::lround(static_cast<double>(outputHeight) * referenceWidth / referenceHeight));
    } else {  // taller (or exact): bars top and bottom
        v.width = outputWidth;
        v.height = static_cast<int>(
            std::lround(static_cast<double>(outputWidth) * referenceHeight / referenceWidth));
    }
    v.x = (outputWidth - v.width) / 2;
    v.y = (outputHeight - v.height) / 2;
    return v;
}

Vector2 WindowToScreen(Vector2 windowPixel, const Viewport& viewport) {
    return {windowPixel.x - viewport.x, static_cast<float>(viewport.y + viewport.height) - windowPixel.y};
}
