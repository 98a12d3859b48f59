#pragma once
// A software SDL renderer drawing into a memory surface, for render tests without a display.
#include <SDL.h>

#include "engine/core/math.h"

struct SdlTestSurface {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;

    SdlTestSurface(int width, int height) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~SdlTestSurface() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    SdlTestSurface(const SdlTestSurface&) = delete;
    SdlTestSurface& operator=(const SdlTestSurface&) = delete;

    /// The pixel at (x, y) with y counted from the bottom, as screen points are.
    Color At(int x, int yFromBottom) const {
        const int y = surface->h - 1 - yFromBottom;
        const auto* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
};

inline bool Near(Color a, Color b, float tolerance = 0.02f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}
