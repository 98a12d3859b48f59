#pragma once
// Clips found by folder and name ("Sounds/SFX/", "hit") in the asset folder's Sounds/BGM and
// Sounds/SFX. The back end owns the sample data; a missing clip is logged once and yields null.
#include <string>
#include <string_view>

struct AudioClip {
    std::string name;
    std::string folder;
    float length = 0;  ///< seconds
    int backendId = -1;
};

namespace AudioClips {
/// Root folder that holds "Sounds/..." (the assets folder); "assets" until set.
void SetAssetRoot(std::string root);
const std::string& AssetRoot();
/// "Sounds/SFX/" + "hit" → the clip, loaded on first use; null (and one log line) when missing.
const AudioClip* Load(std::string_view folder, std::string_view name);
/// Forgets every clip (and every miss, so a missing clip is reported again). Clips handed out
/// earlier stay valid but silent until loaded again by name.
void Clear();

/// With deferral on, Load reads only a clip's header (its length) and leaves the decoding into the
/// back end for DecodePending, which the host calls once the first frame is on screen, or for the
/// clip's first play, whichever comes first: start-up shows its first frame sooner, and no sound is
/// ever late or lost. Off (the default) decodes at Load; clips already waiting still wait.
void SetDeferDecoding(bool on);
/// Decodes every clip still waiting.
void DecodePending();
/// The clip's back-end id, decoding it now if it is still waiting; -1 when it cannot sound.
int Ready(const AudioClip& clip);
}  // namespace AudioClips
