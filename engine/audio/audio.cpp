/*
 * Owns the one current sound back end and lets it be swapped during a run. The pause flag and
 * voice serial live outside it, so both survive a swap. Install must set the new back end before
 * reloading clips, because clips load through Backend().
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_output.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/log.h"

namespace AudioClips {
void ReloadAll();  // audio_clip.cpp: puts every known clip into the current back end
}

namespace {
std::unique_ptr<IAudioBackend>& Current() {
    static std::unique_ptr<IAudioBackend> backend = std::make_unique<NullAudioBackend>();
    return backend;
}
bool outputPaused = false;
int voiceSerial = 0;
}  // namespace

namespace Audio {

int MakeVoice(int channel) {
    // The low 6 bits hold the channel, matching ChannelOf: serial 5 on channel 3 gives 323, and
    // 323 & 63 is 3.
    voiceSerial = (voiceSerial + 1) & 0xFFFFFF;  // stays positive; a reuse needs 16 million plays
    return (voiceSerial << 6) | channel;
}

IAudioBackend& Backend() {
    return *Current();
}

void Install(std::unique_ptr<IAudioBackend> backend) {
    if (!backend) return;
    Current() = std::move(backend);
    Current()->SetAllPaused(outputPaused);
    AudioClips::ReloadAll();
}

NullAudioBackend& InstallNullBackend() {
    auto backend = std::make_unique<NullAudioBackend>();
    // Taken before the move; valid until the next Install destroys the object.
    NullAudioBackend& ref = *backend;
    Install(std::move(backend));
    return ref;
}

}  // namespace Audio

namespace AudioOutput {

void SetPaused(bool paused) {
    outputPaused = paused;
    Audio::Backend().SetAllPaused(paused);
}

bool IsPaused() {
    return outputPaused;
}

}  // namespace AudioOutput
