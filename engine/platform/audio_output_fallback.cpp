// Weak stand-in used only while no audio back end defines AudioOutput::SetPaused; the real one
// replaces it at link time. Remove this file once the audio back end provides it.
#include "engine/core/log.h"
#include "engine/platform/audio_output.h"

namespace AudioOutput {
__attribute__((weak)) void SetPaused(bool paused) {
    static bool logged = false;
    if (!logged) Log("Audio output has no pause control (asked to {})", paused ? "pause" : "resume");
    logged = true;
}
}  // namespace AudioOutput
