#pragma once
// The game's "quit": a request that the main loop ends after the current frame, with an exit code.

namespace App {
void RequestQuit(int exitCode = 0);
bool QuitRequested();
int ExitCode();
/// Clears a quit request (tests, and the start of a run).
void ResetQuit();
}  // namespace App
