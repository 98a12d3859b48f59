// The floor the game is measured against: a window of the game's size that, every frame, clears,
// draws one full-screen textured quad and presents, paced as the game paces its frames (vsync and the
// engine's frame pacer at 60 per second). Whatever the game spends above this is its own.
//   perf-floor [SECONDS] [WIDTH HEIGHT]     (SDL_RENDER_DRIVER picks the renderer, as for the game)
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/platform/frame_pacer.h"

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
    const int width = argc > 3 ? std::atoi(argv[2]) : 540, height = argc > 3 ? std::atoi(argv[3]) : 960;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::fprintf(stderr, "perf-floor: %s\n", SDL_GetError()), 1;
    SDL_Window* window = SDL_CreateWindow("perf-floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
               : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return std::fprintf(stderr, "perf-floor: %s\n", SDL_GetError()), 1;
    // A 256 x 256 picture stretched over the window, as the game stretches its art.
    std::vector<uint32_t> pixels(256 * 256);
    for (int i = 0; i < 256 * 256; ++i) pixels[i] = 0xFF000000u | (i % 256) << 16 | (i / 256) << 8 | 0x40;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 256, 256);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 256 * 4);
    FramePacer pacer({[] { return SDL_GetPerformanceCounter(); }, SDL_GetPerformanceFrequency(),
                      [](double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); }});
    const uint64_t start = SDL_GetPerformanceCounter(), frequency = SDL_GetPerformanceFrequency();
    long frames = 0;
    bool quit = false;
    while (!quit && static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency < seconds) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) quit |= e.type == SDL_QUIT;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        ++frames;
        pacer.Wait(60);
    }
    std::printf("perf-floor: %ld frames in %.1f s\n", frames,
                static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
