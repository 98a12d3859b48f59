/*
 * Tests the sound manager against the real clips in the asset folder: which channel an effect
 * takes, what the music and effect switches block, and what is saved. Each test starts from
 * cleared statics and cleared preferences, with a manager built by Make. The manager fills its
 * clip tables when its object is activated, so the asset roots must be set before that and the
 * tables read after it.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/services/sound_manager.h"
#include "game/services/sound_prefs.h"
#include "tests/support/test_reset.h"

namespace {
class SoundManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetEveryStatic();
        SoundPrefs::Clear();
        AudioClips::SetAssetRoot(TA_SOURCE_DIR "/assets");
        SoundManager::str_assetRoot = TA_SOURCE_DIR "/assets";
        sound = Make();
    }
    void TearDown() override { ResetEveryStatic(); }
    static SoundManager* Make() {
        // Built inactive so that all the sources are attached before the manager's start-up hooks
        // run.
        GameObject* o = GameObject::Create("SoundManager", nullptr, false);
        auto* s = o->AddComponent<SoundManager>();
        s->bgmChannel = o->AddComponent<AudioSource>();
        for (int i = 0; i < 3; ++i) s->effectChannel.push_back(o->AddComponent<AudioSource>());
        s->as_fireNormal = o->AddComponent<AudioSource>();
        s->loopPlaySaw = o->AddComponent<AudioSource>();
        o->SetActive(true);
        // Must follow SetActive: before it the table has no clips, and operator[] would just
        // insert an empty entry.
        s->as_fireNormal->clip = s->effectDic["firenormal"];
        s->loopPlaySaw->clip = s->effectDic["loopsaw"];
        s->loopPlaySaw->loop = true;
        return s;
    }
    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, FreshInstallHasBothOnAndFindsEveryClip) {
    EXPECT_TRUE(sound->isBGMOn);
    EXPECT_TRUE(sound->isEffectOn);
    EXPECT_EQ(sound->bgmDic.count("BGM1"), 1u);
    for (const char* name : {"beep", "beeps", "btn", "hit", "hitemp", "explosion", "staylazorhit"})
        EXPECT_EQ(sound->effectDic.count(name), 1u) << name;
}

TEST_F(SoundManagerTest, EffectsGoToFreeChannelsAndDedicatedSourcesRefuseToRestart) {
    EXPECT_TRUE(sound->PlayEffect("beep"));
    // The first effect is still playing, so this one moves on to the next channel and leaves the
    // third free.
    EXPECT_TRUE(sound->PlayEffect("btn"));
    EXPECT_TRUE(sound->effectChannel[0]->isPlaying());
    EXPECT_TRUE(sound->effectChannel[1]->isPlaying());
    EXPECT_FALSE(sound->effectChannel[2]->isPlaying());
    EXPECT_TRUE(sound->PlayFireNormal());
    EXPECT_FALSE(sound->PlayFireNormal());
    Logger::StartCapture();
    EXPECT_FALSE(sound->PlayEffect("nosuch"));
    EXPECT_TRUE(Logger::CapturedContains("Sound Manager can not find : nosuch"));
    Logger::StopCapture();
}

TEST_F(SoundManagerTest, WithEffectsOffNothingStartsAndNoLoopStops) {
    // Started while effects are on. Once they are off, the stop request is refused too, and the
    // loop plays on.
    EXPECT_TRUE(sound->LoopPlay_saw());
    sound->isEffectOn = false;
    EXPECT_FALSE(sound->PlayEffect("beep"));
    EXPECT_FALSE(sound->PlayFireNormal());
    EXPECT_FALSE(sound->LoopStop_saw());
    EXPECT_TRUE(sound->loopPlaySaw->isPlaying());
    for (auto& channel : sound->effectChannel) EXPECT_FALSE(channel->isPlaying());
}

TEST_F(SoundManagerTest, MusicOffSetsNoClipAndTheSwitchesAreSaved) {
    sound->isBGMOn = false;
    EXPECT_FALSE(sound->SetBGM("BGM1"));
    EXPECT_EQ(sound->bgmChannel->clip, nullptr);
    sound->PlayBGM();
    EXPECT_FALSE(sound->bgmChannel->isPlaying());
    sound->DataSave();
    // Each default is the opposite of the expected value, so only a value that was really stored
    // can pass.
    EXPECT_FALSE(SoundPrefs::GetBool("BGMOn", true));
    EXPECT_TRUE(SoundPrefs::GetBool("EffectOn", false));
}

TEST_F(SoundManagerTest, FirstManagerKeepsServing) {
    // Changed in memory only; DataSave is not called, so the store still gives the second manager
    // its default of on.
    sound->isEffectOn = false;
    SoundManager* second = Make();
    EXPECT_EQ(SoundManager::Instance, sound);
    EXPECT_TRUE(second->isEffectOn) << "the newcomer reads the store, the first keeps what it holds";
}
}  // namespace
