#include "app/app_loop.h"

#include <chrono>
#include <cstdio>

#include "app/gallery_scene.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"
#include "engine/platform/app_quit.h"
#include "engine/platform/sdl/sdl_app_host.h"
#include "engine/render/sprite_library.h"
#include "game/game_setup.h"

int RunApp(const AppOptions& options) {
    App::ResetQuit();
    const auto seed =
        options.seed
            ? *options.seed
            : static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    Random::Seed(seed);

    // Art and scenes are registered before the atlas is packed and the window opens.
    RegisterBuiltInSprites();
    // The gallery registers first, so the game's start-up can check a --scene name against every scene.
    RegisterGalleryScene();
    const std::string firstScene = GameSetup(options);
    SpriteLibrary::Build();

    int exitCode = 0;
    {
        const std::unique_ptr<AppHost> host =
            OpenSdlAppHost({options.headless, options.frames, options.screenshotFile, options.screenshotAt});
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
