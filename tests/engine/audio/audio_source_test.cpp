#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/null_audio_backend.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "tests/engine/audio/audio_fixture.h"

class AudioSourceTest : public AudioTest {
  protected:
    void SetUp() override {
        AudioTest::SetUp();
        Write("Sounds/SFX/half.wav", WavBytes(0.5f));
        half = AudioClips::Load("Sounds/SFX/", "half");
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use the
        // clip without checking it.
        ASSERT_NE(half, nullptr);
        object = GameObject::Create("speaker");
        source = object->AddComponent<AudioSource>();
        source->clip = half;
    }
    const AudioClip* half = nullptr;
    GameObject* object = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, NullBackendPlaysForTheClipsLengthInUnscaledTime) {
    Time::timeScale = 0;  // a paused game does not hold sounds
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Frames(29);  // 0.483 s
    EXPECT_TRUE(source->isPlaying());
    Frames(2);  // 0.517 s
    EXPECT_FALSE(source->isPlaying());

    source->Play();  // again from the start
    Frames(10);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopKeepsPlayingUntilStopped) {
    source->loop = true;
    source->Play();
    // 200 frames are 3.3 s, more than six lengths of the clip.
    Frames(200);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndIsNotPlaying) {
    source->Play();
    Frames(15);  // 0.25 s in
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Frames(60);
    source->UnPause();
    // Only 15 + 10 frames count as played. Had the 60 paused frames counted too, the clip would
    // have ended long before this check.
    Frames(10);  // 0.417 s of sound
    EXPECT_TRUE(source->isPlaying());
    Frames(10);  // 0.583 s
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PausedOutputFreezesEveryVoice) {
    source->Play();
    AudioOutput::SetPaused(true);
    EXPECT_TRUE(AudioOutput::IsPaused());
    // Two seconds pass, four times the clip's length. Unlike a paused source, one held by the
    // paused output still reports that it is playing, and its remaining time is untouched: 25 more
    // frames stay inside the clip, 35 go past it.
    Frames(120);
    EXPECT_TRUE(source->isPlaying());
    AudioOutput::SetPaused(false);
    Frames(25);
    EXPECT_TRUE(source->isPlaying());
    Frames(10);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsTheSound) {
    source->loop = true;
    source->Play();
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    object->SetActive(true);
    EXPECT_FALSE(source->isPlaying());  // not playOnAwake: stays quiet
    source->playOnAwake = true;
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    // The channel number is copied first, because the source must not be read once its object is
    // destroyed.
    const int voice = source->channel;
    Destroy(object);
    Frames(1);
    EXPECT_FALSE(Audio::Backend().IsPlaying(voice));
}

TEST_F(AudioSourceTest, AFinishedVoiceIsNotConfusedWithALaterSoundOnItsChannel) {
    source->Play();
    Frames(40);  // ended; its channel is free again
    GameObject* other = GameObject::Create("other");
    auto* second = other->AddComponent<AudioSource>();
    second->clip = half;
    second->Play();
    EXPECT_TRUE(second->isPlaying());
    // The first source may still hold the number of a channel that now carries the second sound,
    // so the channel being busy is not enough to call the first one playing.
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeFadesRunOnUnscaledTimeAndReachTheBackend) {
    source->loop = true;
    source->volume = 0;
    source->Play();
    Time::timeScale = 0;  // music switched on in the pause menu still fades in
    // The tween writes to source->volume, while the checks read the back end, so they also cover
    // the source passing its volume on.
    Tweens::Float(object, &source->volume, 1, 0.5f).SetEase(Ease::Linear).SetUnscaled();
    // 15 frames are 0.25 s, half of the linear fade. One frame moves the volume by 1/30, so the
    // tolerance of 0.05 allows for being a single frame off.
    Frames(15);
    EXPECT_NEAR(backend->VolumeOf(source->channel), 0.5f, 0.05f);
    // 35 frames in total pass the fade's 30, so the volume must now be exactly 1.
    Frames(20);
    EXPECT_FLOAT_EQ(backend->VolumeOf(source->channel), 1);
    source->mute = true;
    Frames(1);
    EXPECT_FLOAT_EQ(backend->VolumeOf(source->channel), 0);
}

TEST_F(AudioSourceTest, OneShotsDoNotInterruptTheSourcesOwnClip) {
    source->loop = true;
    source->Play();
    const int own = source->channel;
    source->PlayOneShot(half, 0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->channel, own);
    source->PlayOneShot(nullptr);  // nothing to play, nothing breaks
    // The looping clip and one one-shot; the null call adds no voice.
    EXPECT_EQ(backend->SoundingCount(), 2);
    object->SetActive(false);  // one-shots stop with the source
    EXPECT_EQ(backend->SoundingCount(), 0);
}

TEST_F(AudioSourceTest, MoreSoundsThanChannelsAreDroppedQuietly) {
    std::vector<AudioSource*> sources;
    // No frame runs inside the loop, so no voice can end and free its channel. The first kChannels
    // sources fill them all and the last three find none.
    for (int i = 0; i < IAudioBackend::kChannels + 3; ++i) {
        auto* s = GameObject::Create("s")->AddComponent<AudioSource>();
        s->clip = half;
        s->Play();
        sources.push_back(s);
    }
    EXPECT_TRUE(sources[IAudioBackend::kChannels - 1]->isPlaying());
    EXPECT_FALSE(sources.back()->isPlaying());
}

TEST_F(AudioSourceTest, DeferredClipsSoundAtTheirFirstPlayAndDecodeOnceWhenAsked) {
    // Start-up finds the clips without decoding them; one played before the first frame is shown
    // decodes there and then (never late), the rest when the host asks, each exactly once.
    AudioClips::Clear();
    AudioClips::SetDeferDecoding(true);
    Write("Sounds/SFX/beep.wav", WavBytes(0.25f));
    Write("Sounds/SFX/later.wav", WavBytes(1.0f));
    std::ofstream(root / "Sounds/SFX/broken.wav") << "this is not a wave file";
    Write("Sounds/SFX/packed.ogg", WavBytes(0.5f));  // the null back end reads any bytes as WAV
    const AudioClip* beep = AudioClips::Load("Sounds/SFX/", "beep");
    const AudioClip* later = AudioClips::Load("Sounds/SFX/", "later");
    ASSERT_NE(beep, nullptr);
    ASSERT_NE(later, nullptr);
    const AudioClip* packed = AudioClips::Load("Sounds/SFX/", "packed");
    ASSERT_NE(packed, nullptr) << "a compressed clip has no header to time: it decodes at once";
    EXPECT_GE(packed->backendId, 0);
    EXPECT_EQ(AudioClips::Load("Sounds/SFX/", "broken"), nullptr) << "a bad header is found at once";
    EXPECT_EQ(LinesContaining("Sounds/SFX/broken"), 1);
    EXPECT_EQ(beep->backendId, -1);
    EXPECT_NEAR(later->length, 1.0f, 1e-4f) << "the length is known before decoding";

    source->clip = beep;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_GE(beep->backendId, 0);
    EXPECT_EQ(later->backendId, -1);
    const int beepId = beep->backendId;

    AudioClips::DecodePending();
    EXPECT_GE(later->backendId, 0);
    EXPECT_EQ(beep->backendId, beepId) << "decoded once";
    AudioClips::DecodePending();
    EXPECT_EQ(AudioClips::Load("Sounds/SFX/", "later"), later);
    source->PlayOneShot(later);
    EXPECT_EQ(backend->SoundingCount(), 2);
}
