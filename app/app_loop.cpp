#include "app/app_loop.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "app/gallery_scene.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"
#include "engine/platform/app_quit.h"
#include "engine/platform/sdl/sdl_app_host.h"
#include "engine/core/log.h"
#include "engine/render/atlas_cache.h"
#include "engine/render/sprite_library.h"
#include "game/game_setup.h"

namespace {
struct AtlasStart {
    std::string file, key;  ///< empty: no cache this run
    bool loaded = false;
    bool damaged = false;
};

AtlasStart LoadCachedAtlas(const AppOptions& options) {
    AtlasStart start;
    if (!options.atlasCache) return start;
    const std::string folder = AtlasCache::Folder(options.dataDir, "turret-arena");
    start.key = AtlasCache::BuildKey();
    if (folder.empty() || start.key.empty()) return {};
    start.file = folder + "/atlas.bin";
    switch (AtlasCache::Load(start.file, start.key)) {
        case AtlasCache::LoadResult::Loaded:
            start.loaded = true;
            break;
        case AtlasCache::LoadResult::Damaged:
            start.damaged = true;  // told once the log file is open
            break;
        case AtlasCache::LoadResult::Missing:
        case AtlasCache::LoadResult::Stale:
            break;
    }
    return start;
}

void SaveAtlasCache(const AtlasStart& atlas) {
    if (atlas.file.empty() || atlas.loaded) return;
    if (atlas.damaged) Log("Sprite atlas cache {} is damaged; the sprites were drawn afresh", atlas.file);
    const std::string error = AtlasCache::Save(atlas.file, atlas.key);
    if (!error.empty()) Log("Sprite atlas cache not written: {}", error);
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

    int exitCode = 0;
    {
        const std::unique_ptr<AppHost> host =
            OpenSdlAppHost({options.headless, options.frames, options.screenshotFile, options.screenshotAt,
                            options.frameTimesFile});
        // Real sound only with a window; headless runs keep the null back end's timing.
        AudioClips::SetAssetRoot(TA_ASSET_DIR);
        if (!host->headless()) Audio::InstallSdlBackend();
        SceneManager::LoadSceneNow(firstScene);
        const bool screenshotOk = host->Run();
        std::printf("%s\n", GameSummaryLine().c_str());
        std::fflush(stdout);
        // The world goes first: what its last hooks save is committed as the store closes, and logged.
        World::Reset();
        GameShutdown();
        exitCode = App::ExitCode();
        if (!screenshotOk && exitCode == 0) exitCode = 1;
    }
    return exitCode;
}
