/*
 * Simulates playback with a table of voices and arithmetic on Time::unscaledTime. Play writes a
 * start time and a length into a free slot, and nothing ticks after that: whether a voice has
 * ended is worked out from the clock when someone asks. Find compares the whole handle, not just
 * the slot, so a handle whose slot was reused finds nothing.
 */
#include "engine/audio/null_audio_backend.h"

#include "engine/audio/wav_info.h"
#include "engine/core/time.h"

int NullAudioBackend::LoadClip(const std::string& path, float& length, std::string& error) {
    WavInfo info;
    if (!ReadWavInfo(path, info, error)) return -1;
    length = info.length();
    clipLengths_.push_back(length);
    return static_cast<int>(clipLengths_.size()) - 1;
}

void NullAudioBackend::UnloadAll() {
    voices_ = {};
    clipLengths_.clear();
}

// Time spent in whole-output pauses is taken off: paused at 10 and resumed at 14, the total is 4,
// so time 15 reads as 11.
double NullAudioBackend::Now() const {
    // The clock stands still while the whole output is paused.
    return (allPaused_ ? allPausedAt_ : Time::unscaledTime) - allPausedTotal_;
}

const NullAudioBackend::Voice* NullAudioBackend::Find(int voice) const {
    if (voice < 0) return nullptr;
    const Voice& v = voices_[Audio::ChannelOf(voice) % kChannels];
    return v.handle == voice ? &v : nullptr;
}

bool NullAudioBackend::Sounding(const Voice& v) const {
    if (v.handle < 0) return false;
    // A voice started at 2, paused at 5 and resumed at 9 has pausedTotal 4, so at 10 it has played
    // 4 seconds.
    const double elapsed = (v.paused ? v.pausedAt : Now()) - v.start - v.pausedTotal;
    if (elapsed < 0) return false;  // the clock was reset under it (a world reset): it is over
    return v.loop || elapsed < v.length;
}

int NullAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    for (int ch = 0; ch < kChannels; ++ch) {
        Voice& v = voices_[ch];
        // A voice that has run out gives up its slot without a Stop, while a paused one keeps it.
        if (v.handle >= 0 && (v.paused || Sounding(v))) continue;
        v = {};
        v.handle = Audio::MakeVoice(ch);
        v.length = clip.length;
        v.loop = loop;
        v.volume = volume;
        v.start = Now();
        return v.handle;
    }
    return -1;
}

void NullAudioBackend::Stop(int voice) {
    if (Voice* v = Find(voice)) *v = {};
}

void NullAudioBackend::SetPaused(int voice, bool paused) {
    Voice* v = Find(voice);
    if (!v || v->paused == paused) return;
    if (paused) {
        v->pausedAt = Now();
    } else {
        v->pausedTotal += Now() - v->pausedAt;
    }
    v->paused = paused;
}

void NullAudioBackend::SetVolume(int voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = volume;
}

bool NullAudioBackend::IsPlaying(int voice) const {
    const Voice* v = Find(voice);
    return v && !v->paused && Sounding(*v);
}

void NullAudioBackend::SetAllPaused(bool paused) {
    // A repeated pause must not move allPausedAt_, or the time already spent paused would be
    // counted as played.
    if (paused == allPaused_) return;
    if (paused) {
        allPausedAt_ = Time::unscaledTime;
    } else {
        allPausedTotal_ += Time::unscaledTime - allPausedAt_;
    }
    allPaused_ = paused;
}

float NullAudioBackend::VolumeOf(int voice) const {
    const Voice* v = Find(voice);
    return v && Sounding(*v) ? v->volume : -1;
}

int NullAudioBackend::SoundingCount() const {
    int n = 0;
    for (const Voice& v : voices_) n += Sounding(v) ? 1 : 0;
    return n;
}
