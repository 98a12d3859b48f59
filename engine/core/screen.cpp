/*
 * Keeps the latest request and passes it on to the handler, whichever of the two arrives first.
 */
#include "engine/core/screen.h"

namespace Screen {
namespace {
NeverSleepHandler gHandler = nullptr;
}  // namespace

void SetNeverSleep(bool neverSleep) {
    neverSleepRequested = neverSleep;
    if (gHandler) gHandler(neverSleep);
}

void InstallNeverSleepHandler(NeverSleepHandler handler) {
    gHandler = handler;
    if (gHandler) gHandler(neverSleepRequested);
}
}  // namespace Screen
