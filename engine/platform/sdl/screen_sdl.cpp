// Screen settings that reach the display through SDL.
#include "engine/platform/sdl/screen_sdl.h"

#include <SDL.h>

void SdlNeverSleep(bool neverSleep) {
    // Without video there is no display to keep awake; the host installs this once a window opens.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (neverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}
