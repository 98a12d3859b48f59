/*
 * Copies an address that passes the shared https check into a string, because SDL_OpenURL needs a
 * terminated one; refusal or SDL failure is logged and returns false.
 */
#include "engine/platform/sdl/sdl_url_opener.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"

bool SdlUrlOpener::Open(std::string_view url) {
    if (!Platform::IsSafeHttpsUrl(url)) {
        LogWarning("Refused to open '{}': only https addresses are opened", url);
        return false;
    }
    const std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0) {
        LogWarning("Cannot open {}: {}", address, SDL_GetError());
        return false;
    }
    return true;
}
