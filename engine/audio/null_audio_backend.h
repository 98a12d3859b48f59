#pragma once
// Silent back end: a voice "plays" for its clip's length in unscaled time, so whether a sound is
// still playing is deterministic in tests and headless runs. Clip lengths come from WAV headers.
#include <array>
#include <vector>

#include "engine/audio/audio_backend.h"

class NullAudioBackend : public IAudioBackend {
  public:
    int LoadClip(const std::string& path, float& length, std::string& error) override;
    void UnloadAll() override;
    int Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void SetAllPaused(bool paused) override;
    const char* name() const override { return "null"; }

    /// The volume last set on a live voice (tests check fades reach the back end); -1 if none.
    float VolumeOf(int voice) const;
    /// Voices sounding now (paused ones included).
    int SoundingCount() const;

  private:
    struct Voice {
        int handle = -1;
        float length = 0;
        bool loop = false;
        bool paused = false;
        float volume = 1;
        double start = 0, pausedAt = 0, pausedTotal = 0;  ///< on the back end's clock
    };
    double Now() const;
    const Voice* Find(int voice) const;
    Voice* Find(int voice) {
        return const_cast<Voice*>(static_cast<const NullAudioBackend*>(this)->Find(voice));
    }
    bool Sounding(const Voice& v) const;

    std::array<Voice, kChannels> voices_;
    std::vector<float> clipLengths_;
    bool allPaused_ = false;
    double allPausedAt_ = 0, allPausedTotal_ = 0;
};
