#pragma once
// The sound back end in use. The null back end is the default (tests, headless runs); the app
// installs the SDL_mixer one for a real run, which falls back to null when no device opens.
#include <memory>

#include "engine/audio/audio_backend.h"

class NullAudioBackend;

namespace Audio {
IAudioBackend& Backend();
/// Replaces the back end; clips already loaded are loaded again into the new one.
void Install(std::unique_ptr<IAudioBackend> backend);
NullAudioBackend& InstallNullBackend();
/// Defined in the SDL back end library; false (and the null back end) when audio cannot open.
bool InstallSdlBackend();
}  // namespace Audio
