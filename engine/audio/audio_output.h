#pragma once
// Whole-output pause, for focus loss: every voice holds where it is until resumed.
namespace AudioOutput {
void SetPaused(bool paused);
bool IsPaused();
}  // namespace AudioOutput
