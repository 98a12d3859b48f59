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
#ifdef __EMSCRIPTEN__
#include "engine/platform/sdl/web/web_app_host.h"
#endif
#include "engine/render/sprite_library.h"
#include "game/game_setup.h"

namespace {
// The end of every run: the summary line, the game's shutdown and the exit code.
int FinishRun(bool screenshotOk) {
    std::printf("%s\n", GameSummaryLine().c_str());
    std::fflush(stdout);
    GameShutdown();
    World::Reset();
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

    // Art and scenes are registered before the atlas is packed and the window opens.
    RegisterBuiltInSprites();
    // The gallery registers first, so the game's start-up can check a --scene name against every scene.
    RegisterGalleryScene();
    const std::string firstScene = GameSetup(options);
    SpriteLibrary::Build();
    const AppHostOptions hostOptions{options.headless, options.frames, options.screenshotFile,
                                     options.screenshotAt};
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
    SceneManager::LoadSceneNow(firstScene);
    host->Run();
    return 0;
#else
    const std::unique_ptr<AppHost> host = OpenSdlAppHost(hostOptions);
    // Real sound only with a window; headless runs keep the null back end's timing.
    if (!host->headless()) Audio::InstallSdlBackend();
    SceneManager::LoadSceneNow(firstScene);
    return FinishRun(host->Run());
#endif
}
