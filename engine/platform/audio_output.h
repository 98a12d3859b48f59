#pragma once
// Pause control of the audio device, implemented by the audio back end. The app pauses output when
// the window loses focus or the app goes to the background, and resumes it only once it is back and
// focused again.
namespace AudioOutput {
void SetPaused(bool paused);
}  // namespace AudioOutput
