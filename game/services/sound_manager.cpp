/*
 * Loads the music and effect clips into two maps keyed by file name without its extension, then
 * plays them by name. SetBGM puts a clip on the music channel and PlayBGM starts it, so they are
 * called in that order. Named effects share a pool of channels, while the battle sounds go through
 * PlayDedicated, each on its own source. Two switches turn effects and music off; PauseSound saves
 * them before clearing them and ResumeSound reads them back.
 */
#include "game/services/sound_manager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "game/saved/saved_keys.h"
#include "game/services/sound_prefs.h"

void SoundManager::Awake() {
    // The first manager keeps serving; a later one (the first scene loaded again) does not take over.
    if (!Instance) Instance = this;
    bgmDic.clear();
    effectDic.clear();
    LoadFolder("Sounds/BGM/", bgmDic);
    LoadFolder("Sounds/SFX/", effectDic);
    LoadSwitches();
    if (!gameObject->parent()) DontDestroyOnLoad(gameObject);
}

void SoundManager::LoadSwitches() {
    isEffectOn = SoundPrefs::GetBool(SavedKeys::kEffectOn, SavedKeys::kEffectOnDefault);
    isBGMOn = SoundPrefs::GetBool(SavedKeys::kBGMOn, SavedKeys::kBGMOnDefault);
}

void SoundManager::OnDestroy() {
    // A later manager that did not take over must leave the pointer to the serving one alone.
    if (Instance == this) Instance = nullptr;
}

void SoundManager::LoadFolder(std::string_view folder,
                              std::map<std::string, const AudioClip*, std::less<>>& into) {
    std::error_code error;
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(str_assetRoot) / folder, error))
        if (entry.path().extension() == ".wav" || entry.path().extension() == ".ogg")
            names.push_back(entry.path().stem().string());
    // A folder that cannot be opened gives no entries, so the game goes on without clips from it.
    if (error)
        LogWarning("Sound Manager can not read the folder {}{}: {}", str_assetRoot + "/", folder,
                   error.message());
    // unique drops only neighbouring repeats, so the sort has to come first: shot.wav and shot.ogg
    // both give "shot", which is then loaded once.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());  // a clip in both formats
    // A clip that fails to load gets no entry, so playing it later ends in the "can not find" log
    // line and not in a null clip.
    for (const std::string& name : names)
        if (const AudioClip* clip = AudioClips::Load(folder, name)) into[name] = clip;
}

bool SoundManager::SetBGM(std::string_view _keyName) {
    if (!isBGMOn) return false;
    AudioSource* channel = bgmChannel.get();
    auto it = bgmDic.find(_keyName);
    if (it == bgmDic.end()) {
        Log("Sound Manager can not find : {}", _keyName);
        return false;
    }
    if (channel) {
        channel->clip = it->second;
        channel->Stop();
    }
    return true;
}

bool SoundManager::PlayBGM(bool _isFade, float _sec) {
    AudioSource* channel = bgmChannel.get();
    if (!channel) return false;
    // A fade still running on this object would go on writing the volume against the value set
    // below.
    Tweens::Kill(channel->gameObject);
    if (_isFade) {
        channel->volume = 0;
        channel->Play();
        Tweens::Float(channel->gameObject, &channel->volume, 1, _sec).SetUnscaled();
    } else {
        channel->volume = 1;
        channel->Play();
    }
    // With music off, the immediate stop also ends the fade-in begun above.
    if (!isBGMOn) StopBGM(false);
    return true;
}

bool SoundManager::StopBGM(bool _isFade, float _sec) {
    AudioSource* channel = bgmChannel.get();
    if (!channel) return false;
    if (!_isFade) {
        Tweens::Kill(channel->gameObject);
        channel->Stop();
        return true;
    }
    channel->volume = 1;
    // The fade may outlast the source, so its last step holds a Ref and checks it before stopping.
    Ref<AudioSource> source = channel;
    Tweens::Float(channel->gameObject, &channel->volume, 0, _sec).SetUnscaled().OnComplete([source] {
        if (source) source->Stop();
    });
    return true;
}

bool SoundManager::PlayEffect(std::string_view _keyName) {
    if (!isEffectOn) return false;
    auto it = effectDic.find(_keyName);
    if (it == effectDic.end()) {
        Log("Sound Manager can not find : {}", _keyName);
        return false;
    }
    // The first idle channel takes the clip; busy ones are passed over so that no sound is cut
    // short.
    for (auto& ref : effectChannel) {
        AudioSource* channel = ref.get();
        if (!channel || channel->isPlaying()) continue;
        channel->clip = it->second;
        channel->Play();
        break;
    }
    return true;  // every channel busy: the effect is dropped
}

bool SoundManager::PlayDedicated(AudioSource* source) {
    // A source that is still sounding is left to finish, so rapid calls neither restart nor stack
    // it.
    if (!isEffectOn || !source || source->isPlaying()) return false;
    source->Play();
    return true;
}

bool SoundManager::PlayFireNormal() {
    return PlayDedicated(as_fireNormal.get());
}
bool SoundManager::PlayFireLazor() {
    return PlayDedicated(as_fireLazor.get());
}
bool SoundManager::PlayerHit() {
    return PlayDedicated(as_hit.get());
}
bool SoundManager::EMPPlay() {
    return PlayDedicated(emp.get());
}
bool SoundManager::BigPlay() {
    return PlayDedicated(big.get());
}
bool SoundManager::LoopPlay_lazor() {
    return PlayDedicated(loopPlayLazor.get());
}
bool SoundManager::LoopPlay_saw() {
    return PlayDedicated(loopPlaySaw.get());
}

bool SoundManager::LoopStop_lazor() {
    if (!isEffectOn) return false;
    if (loopPlayLazor) loopPlayLazor->Stop();
    return true;
}

bool SoundManager::LoopStop_saw() {
    if (!isEffectOn) return false;
    if (loopPlaySaw) loopPlaySaw->Stop();
    return true;
}

bool SoundManager::DataSave() {
    SoundPrefs::SetBool(SavedKeys::kEffectOn, isEffectOn);
    SoundPrefs::SetBool(SavedKeys::kBGMOn, isBGMOn);
    return true;
}

// The order matters: the switches are saved before they are cleared, or ResumeSound would read
// back false, and the loops are stopped while isEffectOn still holds, because LoopStop_lazor and
// LoopStop_saw do nothing once it is false.
bool SoundManager::PauseSound() {
    DataSave();
    LoopStop_lazor();
    LoopStop_saw();
    isEffectOn = false;
    isBGMOn = false;
    StopBGM(false);
    return true;
}

// Brings back the switches only; the music stopped by PauseSound stays silent until it is played
// again.
bool SoundManager::ResumeSound() {
    isEffectOn = SoundPrefs::GetBool(SavedKeys::kEffectOn, SavedKeys::kEffectOnDefault);
    isBGMOn = SoundPrefs::GetBool(SavedKeys::kBGMOn, SavedKeys::kBGMOnDefault);
    return true;
}

bool SoundManager::SetVolume(float _volume) {
    if (!isBGMOn) {
        if (bgmChannel) bgmChannel->volume = 0;
        return false;
    }
    if (bgmChannel) bgmChannel->volume = _volume;
    for (auto& channel : effectChannel)
        if (channel) channel->volume = _volume;
    return true;
}

bool SoundManager::OnIsBGMChange(bool _value) {
    AudioSource* channel = bgmChannel.get();
    if (!channel) return false;
    if (_value) {
        channel->volume = 1;
        channel->Play();
    } else {
        channel->Pause();
        channel->volume = 0;
    }
    return true;
}

// Turning effects on needs no work here and returns false; turning them off silences the pool and
// takes away its clips, leaving the dedicated sources as they are.
bool SoundManager::OnIsEffectChange(bool _value) {
    if (_value) return false;
    for (auto& channel : effectChannel) {
        if (!channel) continue;
        channel->Stop();
        channel->clip = nullptr;
    }
    return true;
}
