#include "engine/audio/audio_clip.h"

#include <deque>
#include <filesystem>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/audio.h"
#include "engine/audio/wav_info.h"
#include "engine/core/log.h"

namespace {
struct Library {
    std::string root = "assets";
    std::deque<AudioClip> clips;  // never shrinks: sources hold plain pointers to clips
    std::unordered_map<std::string, AudioClip*> byKey;
    std::unordered_set<std::string> missing;  // reported once each
    bool defer = false;
    std::map<const AudioClip*, AudioClip*> waiting;  // found but not decoded yet
};
Library& Lib() {
    static Library library;
    return library;
}

// Gives different spellings one key: "/ui/sfx" and "ui/sfx/" both become "ui/sfx/".
std::string NormalizeFolder(std::string_view folder) {
    std::string f(folder);
    while (!f.empty() && f.front() == '/') f.erase(f.begin());
    if (!f.empty() && f.back() != '/') f += '/';
    return f;
}

// A clip named without its extension is the Ogg Vorbis file where there is one (the browser's assets are
// compressed), else the WAV file.
std::string PathOf(const AudioClip& clip) {
    std::string path = Lib().root;
    if (!path.empty() && path.back() != '/') path += '/';
    path += clip.folder + clip.name;
    if (path.ends_with(".wav") || path.ends_with(".ogg")) return path;
    std::error_code error;
    if (std::filesystem::is_regular_file(path + ".ogg", error)) return path + ".ogg";
    return path + ".wav";
}

// On failure the clip gets a negative id but keeps its earlier length.
bool LoadInto(AudioClip& clip, std::string& error) {
    float length = 0;
    const int id = Audio::Backend().LoadClip(PathOf(clip), length, error);
    clip.backendId = id;
    if (id >= 0) clip.length = length;
    return id >= 0;
}
}  // namespace

namespace AudioClips {

void SetAssetRoot(std::string root) {
    Lib().root = std::move(root);
}
const std::string& AssetRoot() {
    return Lib().root;
}

const AudioClip* Load(std::string_view folder, std::string_view name) {
    Library& lib = Lib();
    const std::string dir = NormalizeFolder(folder);
    const std::string key = dir + std::string(name);
    if (lib.missing.contains(key)) return nullptr;
    AudioClip* clip = nullptr;
    if (auto it = lib.byKey.find(key); it != lib.byKey.end()) {
        clip = it->second;
        if (clip->backendId >= 0) return clip;
        if (lib.waiting.contains(clip)) return lib.defer || Ready(*clip) >= 0 ? clip : nullptr;
    } else {
        clip = &lib.clips.emplace_back();
        clip->folder = dir;
        clip->name = std::string(name);
        lib.byKey.emplace(key, clip);
    }
    std::string error;
    // Only a WAV file's header tells its length without decoding it; a compressed clip (the browser's
    // Ogg Vorbis) is decoded at once even while decoding is deferred.
    const std::string path = PathOf(*clip);
    if (lib.defer && path.ends_with(".wav")) {
        WavInfo info;
        if (ReadWavInfo(path, info, error)) {
            clip->length = info.length();
            lib.waiting.emplace(clip, clip);
            return clip;
        }
    } else if (LoadInto(*clip, error)) {
        return clip;
    }
    lib.missing.insert(key);
    LogWarning("audio: missing clip {} ({}: {})", key, path, error);
    return nullptr;
}

void Clear() {
    Library& lib = Lib();
    Audio::Backend().UnloadAll();
    for (AudioClip& clip : lib.clips) clip.backendId = -1;
    lib.missing.clear();
    lib.waiting.clear();
}

void SetDeferDecoding(bool on) {
    Lib().defer = on;  // clips already waiting still decode at DecodePending or their first play
}

int Ready(const AudioClip& clip) {
    Library& lib = Lib();
    const auto it = lib.waiting.find(&clip);
    if (it == lib.waiting.end()) return clip.backendId;
    AudioClip& waiting = *it->second;
    lib.waiting.erase(it);
    std::string error;
    if (!LoadInto(waiting, error)) {
        lib.missing.insert(waiting.folder + waiting.name);
        LogWarning("audio: missing clip {}{} ({}: {})", waiting.folder, waiting.name, PathOf(waiting), error);
    }
    return waiting.backendId;
}

void DecodePending() {
    Library& lib = Lib();
    while (!lib.waiting.empty()) Ready(*lib.waiting.begin()->first);
}

void ReloadAll() {
    // A new back end knows none of the old ids; clips that loaded before load again.
    for (AudioClip& clip : Lib().clips) {
        if (clip.backendId < 0) continue;
        std::string error;
        if (!LoadInto(clip, error))
            LogWarning("audio: cannot reload clip {}{} ({})", clip.folder, clip.name, error);
    }
}

}  // namespace AudioClips
