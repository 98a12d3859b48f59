#include "engine/platform/sdl/web/web_network_status.h"

#include <emscripten.h>

bool WebNetworkStatus::IsReachable() {
    // The page's copy, set by the online and offline events; navigator.onLine itself before it has one.
    // (Plain == and !=: the C++ formatter would split JavaScript's === into two tokens.)
    return EM_ASM_INT({
               if (typeof Module.taOnline == 'boolean') return Module.taOnline ? 1 : 0;
               return (typeof navigator == 'undefined' || navigator.onLine != false) ? 1 : 0;
           }) != 0;
}
