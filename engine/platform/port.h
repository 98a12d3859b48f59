#pragma once
// What a platform back end provides, in one list. The desktop back end is SDL (engine/**/sdl/, the only
// code that sees SDL); the headless port (headless_host.h) needs no device at all and is what tests,
// soak runs and simulations use. A new port (a phone or a browser) provides the same pieces:
//
//   window and loop  an AppHost: runs World::Frame until the window closes, App::RequestQuit or the
//                    frame limit, and feeds input as neutral pointer events (engine/ui/input.h)
//                    desktop: SdlAppHost                    headless: HeadlessHost
//   renderer         an IRenderer (engine/render/renderer.h), called from the world's render hook
//                    desktop: SdlRenderer                   headless: NullRenderer, or an off-screen
//                                                           renderer for a screenshot
//   audio            an IAudioBackend (engine/audio/audio_backend.h)
//                    desktop: Audio::InstallSdlBackend      headless: the null back end (the default)
//   URL opening      an IUrlOpener (engine/platform/services.h, Platform::Install)
//                    desktop: SdlUrlOpener                  headless: the default (checks and logs the
//                                                           address, opens nothing)
//   never-sleep      Screen::InstallNeverSleepHandler (engine/core/screen.h)
//                    desktop: SDL's screen saver switch     headless: none (the request is only kept)
//   clock            the frame time the loop hands World::Frame, and an IClock for the local date
//                    desktop: the performance counter       headless: exactly 1/60 s per frame
//                    (both: SystemClock for the date, SetClock for --date, a fake clock in tests)
//   rewarded ads     an IRewardedAds (engine/platform/rewarded_ad.h, Platform::Install) whose events
//                    reach the game on the main loop a frame later (engine/platform/main_loop_queue.h)
//                    desktop and headless: LocalRewardedAds, its card drawn by the game; tests:
//                    FakeRewardedAds; a phone port wraps its advertising SDK behind the same interface
#include <string>

struct AppHostOptions {
    bool headless = false;
    long long frames = -1;        ///< stop after this many frames; -1: until quit
    std::string screenshotFile;   ///< empty: no screenshot
    long long screenshotAt = -1;  ///< frame to capture, counted from 1
    std::string frameTimesFile;   ///< a window's frame durations go here when it closes; empty: none
};

class AppHost {
  public:
    virtual ~AppHost() = default;
    /// Runs frames until the window closes, App::RequestQuit or the frame limit. Returns false when a
    /// requested screenshot or frame-times file was not written.
    virtual bool Run() = 0;
    virtual bool headless() const = 0;
    virtual long long framesRun() const = 0;
};
