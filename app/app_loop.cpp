#include "app/app_loop.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "app/gallery_scene.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/platform/app_quit.h"
#include "engine/platform/sdl/sdl_app_host.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/sdl/web/web_app_host.h"
#endif
#include "engine/core/log.h"
#include "engine/render/atlas_cache.h"
#include "engine/render/sprite_library.h"
#include "game/config/startup.h"
#include "game/game_setup.h"

namespace {
struct AtlasStart {
    std::string file, key;  ///< empty: no cache this run
    bool loaded = false;
    bool damaged = false;
    bool shared = false;  ///< a folder other runs share: read, never written
    AtlasCache::LoadResult result = AtlasCache::LoadResult::Missing;
    std::string refusal;  ///< why the cache is off this run, told once the log file is open
};

AtlasStart LoadCachedAtlas(const AppOptions& options) {
    AtlasStart start;
    if (!options.atlasCache) return start;
    start.shared = !options.sharedAtlasDir.empty();
    const std::string folder =
        start.shared ? options.sharedAtlasDir : AtlasCache::Folder(options.dataDir, "turret-arena");
    start.key = AtlasCache::BuildKey();
    if (folder.empty() || start.key.empty()) return {};
    start.file = folder + "/atlas.bin";
    start.result = AtlasCache::Load(start.file, start.key, &start.refusal);
    switch (start.result) {
        case AtlasCache::LoadResult::Loaded:
            start.loaded = true;
            break;
        case AtlasCache::LoadResult::Damaged:
            start.damaged = true;  // told once the log file is open
            break;
        case AtlasCache::LoadResult::Refused:
            start.file.clear();  // never written through what is in its place
            break;
        case AtlasCache::LoadResult::Missing:
        case AtlasCache::LoadResult::Stale:
            break;
    }
    return start;
}

void SaveAtlasCache(const AtlasStart& atlas) {
    if (!atlas.refusal.empty())
        LogWarning("Sprite atlas cache: {}; the cache is off this run", atlas.refusal);
    if (atlas.file.empty() || atlas.loaded) return;
    if (atlas.shared) {
        const char* why = atlas.result == AtlasCache::LoadResult::Stale     ? "written by another build"
                          : atlas.result == AtlasCache::LoadResult::Damaged ? "damaged"
                                                                            : "missing";
        LogWarning("Shared sprite atlas {} is {}; the sprites were drawn afresh for this run", atlas.file,
                   why);
        return;
    }
    if (atlas.damaged)
        LogWarning("Sprite atlas cache {} is damaged; the sprites were drawn afresh", atlas.file);
    const std::string error = AtlasCache::Save(atlas.file, atlas.key);
    if (!error.empty()) LogWarning("Sprite atlas cache not written: {}", error);
}
// The end of every run: the summary line, the game's shutdown and the exit code.
int FinishRun(bool screenshotOk) {
    std::printf("%s\n", GameSummaryLine().c_str());
    std::fflush(stdout);
    GameRunEnding();
    // The world goes first: what its last hooks save is committed as the store closes, and logged.
    World::Reset();
    GameShutdown();
    int exitCode = App::ExitCode();
    if (!screenshotOk && exitCode == 0) exitCode = 1;
    return exitCode;
}
}  // namespace

int RunApp(const AppOptions& options) {
    App::ResetQuit();
    const auto seed =
        options.seed
            ? *options.seed
            : static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    Random::Seed(seed);

    // Art and scenes are registered before the atlas is packed and the window opens. An atlas
    // cached by this build skips drawing the art altogether.
    const AtlasStart atlas = LoadCachedAtlas(options);
    RegisterBuiltInSprites();
    // The gallery registers first, so the game's start-up can check a --scene name against every scene.
    RegisterGalleryScene();
    const std::string firstScene = GameSetup(options);
    SpriteLibrary::Build();
    SaveAtlasCache(atlas);

    const AppHostOptions hostOptions{options.headless, options.frames, options.screenshotFile,
                                     options.screenshotAt, options.frameTimesFile};
    AudioClips::SetAssetRoot(TA_ASSET_DIR);

#ifdef __EMSCRIPTEN__
    // The browser owns the loop: the host lives for the page's lifetime and ends the run in its callback.
    AppHost* host = OpenWebAppHost(hostOptions, [](bool screenshotOk) {
                        NotifyWebRunEnded(FinishRun(screenshotOk));
                    }).release();
    if (!host) {
        GameShutdown();
        NotifyWebRunEnded(1);
        return 1;
    }
    Audio::InstallSdlBackend();
    AudioClips::SetDeferDecoding(true);  // decoded once the first frame is shown
    SceneManager::LoadSceneNow(firstScene);
    host->Run();
    return 0;
#else
    const std::unique_ptr<AppHost> host = OpenSdlAppHost(hostOptions);
    if (!host) {
        // A player who starts the game without a display gets told how to go on, not a silent exit.
        LogWarning("No display found: set DISPLAY, or run with --headless");
        GameShutdown();
        return RefuseRun(kStartupErrorExitCode);
    }
    // Real sound only with a window; headless runs keep the null back end's timing.
    // Its clips are decoded once the first frame is shown (or at a first play before that).
    if (!host->headless()) {
        Audio::InstallSdlBackend();
        AudioClips::SetDeferDecoding(true);
    }
    SceneManager::LoadSceneNow(firstScene);
    const bool ran = host->Run();
    AudioClips::SetDeferDecoding(false);
    return FinishRun(ran);
#endif
}
