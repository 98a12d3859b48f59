#include "engine/platform/app_quit.h"

namespace {
bool gQuit = false;
int gExitCode = 0;
}  // namespace

namespace App {
void RequestQuit(int exitCode) {
    gQuit = true;
    // A failure already asked for is not undone by a later plain quit.
    if (exitCode != 0 || gExitCode == 0) gExitCode = exitCode;
}
bool QuitRequested() {
    return gQuit;
}
int ExitCode() {
    return gExitCode;
}
void ResetQuit() {
    gQuit = false;
    gExitCode = 0;
}
}  // namespace App
