/*
 * Maps a source's clip, volume and mute onto back-end voices. Play keeps its voice number in
 * channel and PlayOneShot keeps its own in a small ring, and later calls reach the sounds through
 * those numbers. LateUpdate compares against sentVolume_, so it calls the back end only when the
 * effective volume has changed.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"

float AudioSource::EffectiveVolume() const {
    return mute ? 0 : Mathf::Clamp01(volume);
}

void AudioSource::Play() {
    // Stopping comes before the checks, so calling Play on a disabled source still ends the sound
    // it had.
    Stop();
    if (!clip || !isActiveAndEnabled() || AudioClips::Ready(*clip) < 0) return;
    sentVolume_ = EffectiveVolume();
    channel = Audio::Backend().Play(*clip, sentVolume_, loop);
}

void AudioSource::Stop() {
    if (channel >= 0) Audio::Backend().Stop(channel);
    channel = -1;
}

void AudioSource::Pause() {
    if (channel >= 0) Audio::Backend().SetPaused(channel, true);
}

void AudioSource::UnPause() {
    if (channel >= 0) Audio::Backend().SetPaused(channel, false);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled() || AudioClips::Ready(*oneShot) < 0) return;
    OneShot& slot = oneShots_[nextOneShot_];
    // With four slots the index runs 0, 1, 2, 3, 0, so a fifth one-shot takes over slot 0.
    nextOneShot_ = (nextOneShot_ + 1) % kOneShots;
    // The oldest tracked one-shot plays on untracked; only volume and stop-on-disable lose it.
    slot.scale = volumeScale;
    slot.voice = Audio::Backend().Play(*oneShot, EffectiveVolume() * volumeScale, false);
}

bool AudioSource::isPlaying() const {
    return channel >= 0 && Audio::Backend().IsPlaying(channel);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::StopAll() {
    Stop();
    for (OneShot& s : oneShots_) {
        if (s.voice >= 0) Audio::Backend().Stop(s.voice);
        s.voice = -1;
    }
}

void AudioSource::OnDisable() {
    StopAll();
}

void AudioSource::OnDestroy() {
    StopAll();
}

void AudioSource::LateUpdate() {
    const float v = EffectiveVolume();
    if (v == sentVolume_) return;
    sentVolume_ = v;
    IAudioBackend& backend = Audio::Backend();
    if (channel >= 0) backend.SetVolume(channel, v);
    for (const OneShot& s : oneShots_)
        if (s.voice >= 0) backend.SetVolume(s.voice, v * s.scale);
}
