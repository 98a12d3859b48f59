// The SDL_mixer back end on SDL's dummy audio driver: real decoding and channels, no sound card.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "tests/engine/audio/audio_fixture.h"

class SdlAudioTest : public AudioTest {};

TEST_F(SdlAudioTest, PlaysStopsAndReportsMissingFiles) {
    // The final 0 leaves an already set SDL_AUDIODRIVER alone, so the environment can still choose
    // another driver.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Write("Sounds/SFX/beep.wav", WavBytes(1.0f, 22050, 1, 16));
    const AudioClip* beep = AudioClips::Load("Sounds/SFX/", "beep");  // loaded by null, then reloaded
    ASSERT_NE(beep, nullptr);
    ASSERT_TRUE(Audio::InstallSdlBackend());
    EXPECT_STREQ(Audio::Backend().name(), "SDL_mixer");
    // The clip was loaded before the back end existed, so a non-negative id shows that installing
    // it also prepared clips already in memory.
    ASSERT_GE(beep->backendId, 0);
    EXPECT_NEAR(beep->length, 1.0f, 0.01f);

    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->clip = beep;
    source->loop = true;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // Pausing and resuming the whole output must leave the source's own playing state as it was.
    AudioOutput::SetPaused(true);
    AudioOutput::SetPaused(false);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    EXPECT_EQ(AudioClips::Load("Sounds/SFX/", "nothere"), nullptr);
    // The failed load must leave exactly one line about the missing path.
    EXPECT_EQ(LinesContaining("Sounds/SFX/nothere"), 1);
}
