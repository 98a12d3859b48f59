#pragma once
// What a sound back end provides. Voices are handles that stay unique for the whole run, so a
// source holding a finished voice never mistakes a later sound on the same channel for its own.
#include <string>

#include "engine/audio/audio_clip.h"

class IAudioBackend {
  public:
    static constexpr int kChannels = 32;  ///< voices that can sound at once

    virtual ~IAudioBackend() = default;
    /// Loads a clip file; the back end's clip id (and `length`, seconds), or -1 with `error` set.
    virtual int LoadClip(const std::string& path, float& length, std::string& error) = 0;
    /// Frees every clip and stops every voice.
    virtual void UnloadAll() = 0;
    /// Starts a clip on a free channel; a voice handle, or -1 when no channel is free.
    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    /// Sounding or waiting out a global pause; false once ended, stopped or paused on its own.
    virtual bool IsPlaying(int voice) const = 0;
    /// Pauses everything (focus lost) without touching each voice's own pause.
    virtual void SetAllPaused(bool paused) = 0;
    virtual const char* name() const = 0;
};

namespace Audio {
/// Makes a voice handle from a channel; the serial part keeps handles unique across back ends.
int MakeVoice(int channel);
inline int ChannelOf(int voice) {
    return voice & 63;
}
}  // namespace Audio
