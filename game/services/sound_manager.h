#pragma once
// All of the game's audio: one music channel, a fixed set of interchangeable effect channels for named
// effects, and dedicated sources for the fast-repeating battle sounds and the two weapon loops. Lives on
// a persistent object of the first scene; the first manager created keeps Instance.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

class SoundManager : public Component {
  public:
    static inline SoundManager* Instance = nullptr;
    /// Folder that holds "Sounds/BGM" and "Sounds/SFX", listed at creation to find every clip by name.
    static inline std::string str_assetRoot = "assets";

    Ref<AudioSource> bgmChannel;
    std::vector<Ref<AudioSource>> effectChannel;
    std::map<std::string, const AudioClip*, std::less<>> bgmDic;
    std::map<std::string, const AudioClip*, std::less<>> effectDic;
    bool isEffectOn = true;
    bool isBGMOn = true;
    Ref<AudioSource> as_fireNormal;
    Ref<AudioSource> as_fireLazor;
    Ref<AudioSource> as_hit;
    Ref<AudioSource> loopPlayLazor;
    Ref<AudioSource> loopPlaySaw;
    Ref<AudioSource> emp;
    Ref<AudioSource> big;

    bool SetBGM(std::string_view _keyName);
    bool PlayBGM(bool _isFade = true, float _sec = 5);
    bool StopBGM(bool _isFade = false, float _sec = 1);
    bool PlayEffect(std::string_view _keyName);
    bool PlayFireNormal();
    bool PlayFireLazor();
    bool PlayerHit();
    bool EMPPlay();
    bool BigPlay();
    bool LoopPlay_lazor();
    bool LoopPlay_saw();
    bool LoopStop_lazor();
    bool LoopStop_saw();
    bool DataSave();
    bool PauseSound();
    bool ResumeSound();
    bool SetVolume(float _volume);
    bool OnIsBGMChange(bool _value);
    bool OnIsEffectChange(bool _value);
    /// Reads the music and effect switches from the store (at creation, and when a reset's "Load" finds
    /// this manager still serving).
    void LoadSwitches();

    void Awake() override;
    void OnDestroy() override;

  private:
    bool PlayDedicated(AudioSource* source);
    void LoadFolder(std::string_view folder, std::map<std::string, const AudioClip*, std::less<>>& into);
};
