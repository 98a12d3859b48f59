/*
 * Maps a normalised finger position through the renderer's viewport to an output pixel, then
 * through the letterbox to the game screen.
 */
#include "engine/platform/sdl/touch_position.h"

#include "engine/core/screen.h"
#include "engine/render/letterbox.h"

Vector2 TouchToScreen(SDL_Renderer* renderer, float x, float y) {
    int outputW = 1, outputH = 1;
    SDL_GetRendererOutputSize(renderer, &outputW, &outputH);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    // With a viewport starting at x = 100 and 600 wide, a touch at 0.5 is output pixel 400.
    const Vector2 outputPixel{viewport.x + x * viewport.w, viewport.y + y * viewport.h};
    return WindowToScreen(outputPixel,
                          Letterbox(outputW, outputH, Screen::kReferenceWidth, Screen::kReferenceHeight));
}
