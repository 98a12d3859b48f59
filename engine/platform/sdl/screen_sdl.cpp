// Screen settings that reach the display through SDL.
#include <SDL.h>

#include "engine/core/screen.h"

namespace Screen {
void SetNeverSleep(bool neverSleep) {
    // Without video there is no display to keep awake; the app applies it again once a window opens.
    neverSleepRequested = neverSleep;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (neverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}
}  // namespace Screen
