#pragma once
// Plays one clip at a time on its own channel. The null back end "plays" for the clip's length in
// unscaled time, so isPlaying() is deterministic in tests. Sources stop when disabled or destroyed.
// A paused source is not playing. Volume and mute reach the back end in LateUpdate, so a fade
// tween (step 5) is heard the same frame.
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

class AudioSource : public Component {
  public:
    const AudioClip* clip = nullptr;
    float volume = 1;  ///< 0..1; tween it with Tweens::Float(gameObject, &source->volume, ...).SetUnscaled()
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;  ///< plays `clip` whenever the source becomes enabled

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Plays a clip once on a free channel without interrupting this source's own clip.
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;  ///< pushes volume/mute changes to the back end

    int channel = -1;  ///< back end's voice, -1 when idle

  private:
    static constexpr int kOneShots = 4;
    struct OneShot {
        int voice = -1;
        float scale = 1;
    };
    float EffectiveVolume() const;
    void StopAll();
    OneShot oneShots_[kOneShots];
    int nextOneShot_ = 0;
    float sentVolume_ = -1;
};
