#include "engine/platform/sdl/sdl_app_host.h"

#include <SDL.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/core/display_settings.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/app_quit.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/frame_time_log.h"
#include "engine/platform/headless_host.h"
#include "engine/platform/pointer_tracker.h"
#include "engine/platform/sdl/screen_sdl.h"
#include "engine/platform/sdl/sdl_pointer_input.h"
#include "engine/platform/sdl/sdl_url_opener.h"
#include "engine/platform/services.h"
#include "engine/render/letterbox.h"
#include "engine/render/sdl/sdl_offscreen_renderer.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/ui/input.h"

namespace {
// A frame back from a minimised sleep counts as one headless frame: the time away is not game time.
constexpr double kResumeFrame = HeadlessHost::kFrameSeconds;
// A frame longer than this is one a player may see as a stutter at 60 frames per second.
constexpr double kSlowFrameMs = 20.0;

FontFiles Fonts() {
    return {DisplaySettings::fontPath, DisplaySettings::boldFontPath};
}
}  // namespace

struct SdlAppHost::Impl {
    AppHostOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    int renderHook = 0;
    long long framesRun = 0;
    long long currentFrame = 0;  // counted from 1 while a frame runs
    bool screenshotWritten = false;
    bool quit = false;
    // Window state: the game runs (and audio plays) only while focused and in the foreground.
    bool focused = true, background = false, minimised = false, fullscreen = false;
    int windowedWidth = 0, windowedHeight = 0;  // the window's size before it went fullscreen
    PointerTracker pointers;
    std::vector<RawPointerEvent> released;

    bool OpenWindow();
    void RenderStep();
    void PumpEvents();
    void Handle(const SDL_Event& e);
    void SetActive(bool wasActive);
    void ToggleFullscreen();
    void Present();
};

bool SdlAppHost::Impl::OpenWindow() {
    // Touches and the mouse are separate pointers; neither may impersonate the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        LogWarning("Cannot open a display ({})", SDL_GetError());
        return false;
    }
    // With no display to talk to, SDL falls back to a driver that draws nowhere; a window there is seen by
    // no one. Only a run that asks for such a driver (SDL_VIDEODRIVER=dummy, as the tests do) gets one.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(asked && *asked)) {
        LogWarning("Cannot open a display (only SDL's {} driver answered)", driver);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
        return false;
    }
    window = SDL_CreateWindow(DisplaySettings::title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              DisplaySettings::windowWidth, DisplaySettings::windowHeight,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) {
        sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!sdlRenderer) sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!window || !sdlRenderer) {
        LogWarning("Cannot open a display ({})", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
        return false;
    }
    Screen::InstallNeverSleepHandler(&SdlNeverSleep);
    Platform::Install(std::make_unique<SdlUrlOpener>());
    renderer = std::make_unique<SdlRenderer>(sdlRenderer, Fonts());
    renderer->SetReleaseAtlasPixels(true);  // the window's renderer is the run's only one
    renderer->UpdateViewport();
    return true;
}

void SdlAppHost::Impl::RenderStep() {
    const bool wanted = !options.screenshotFile.empty() && currentFrame == options.screenshotAt;
    if (!renderer) return;
    renderer->Render();
    if (wanted) screenshotWritten = renderer->SaveScreenshot(options.screenshotFile);
}

void SdlAppHost::Impl::SetActive(bool wasActive) {
    ApplyActiveChange(wasActive, focused && !background, pointers, released);
}

void SdlAppHost::Impl::Handle(const SDL_Event& e) {
    if (PushPointerEvent(e, window, sdlRenderer, pointers)) return;
    const bool wasActive = focused && !background;
    switch (e.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) Input::PushBack();
            if (e.key.keysym.sym == SDLK_F11) ToggleFullscreen();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            background = true;
            SetActive(wasActive);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            background = false;
            SetActive(wasActive);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused = false;
                    SetActive(wasActive);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused = true;
                    SetActive(wasActive);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    if (renderer) renderer->UpdateViewport();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    minimised = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    minimised = false;
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

void SdlAppHost::Impl::ToggleFullscreen() {
    fullscreen = !fullscreen;
    if (fullscreen) SDL_GetWindowSize(window, &windowedWidth, &windowedHeight);
    SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Leaving fullscreen, SDL keeps reporting the screen's size until the window system answers (or
    // for good where nothing manages windows); setting the windowed size makes the reported size the
    // real one at once. The picture and the pointer mapping then follow the new size from this frame.
    if (!fullscreen && windowedWidth > 0 && windowedHeight > 0)
        SDL_SetWindowSize(window, windowedWidth, windowedHeight);
    if (renderer) renderer->UpdateViewport();
}

void SdlAppHost::Impl::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    // Nothing to show while minimised or hidden: sleep until the window comes back.
    while (minimised && !quit && SDL_WaitEvent(&e)) Handle(e);
}

std::unique_ptr<AppHost> OpenSdlAppHost(const AppHostOptions& options) {
    if (!options.headless) {
        auto windowed = std::make_unique<SdlAppHost>(options);
        if (windowed->Open()) return windowed;
        return nullptr;
    }
    std::unique_ptr<IRenderer> screenshot;
    if (!options.screenshotFile.empty()) screenshot = MakeSdlOffscreenRenderer(Fonts());
    return std::make_unique<HeadlessHost>(options, std::move(screenshot));
}

SdlAppHost::SdlAppHost(const AppHostOptions& options) : impl_(std::make_unique<Impl>()) {
    impl_->options = options;
}

bool SdlAppHost::Open() {
    if (!impl_->OpenWindow()) return false;
    Impl* impl = impl_.get();
    impl_->renderHook = World::AddHook(World::Hook::Render, [impl] { impl->RenderStep(); });
    return true;
}

SdlAppHost::~SdlAppHost() {
    if (impl_->renderHook) World::RemoveHook(impl_->renderHook);
    if (impl_->window) Screen::InstallNeverSleepHandler(nullptr);
    impl_->renderer.reset();
    if (impl_->sdlRenderer) SDL_DestroyRenderer(impl_->sdlRenderer);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    if (impl_->window) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

long long SdlAppHost::framesRun() const {
    return impl_->framesRun;
}

bool SdlAppHost::Run() {
    Impl& s = *impl_;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t last = SDL_GetPerformanceCounter();
    // Vsync alone runs at the display's rate; the pacer holds the target rate on top of it by
    // sleeping, so a waiting frame costs no CPU.
    FramePacer pacer(
        {[] { return SDL_GetPerformanceCounter(); }, SDL_GetPerformanceFrequency(),
         [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }});
    // Wall time from each frame's start to the next, as a player sees it (the wait included).
    std::optional<FrameTimeLog> timing;
    if (!s.options.frameTimesFile.empty()) timing.emplace();
    double lastWork = 0;  // the previous frame's running and drawing, up to its present
    while (!s.quit && !App::QuitRequested() && (s.options.frames < 0 || s.framesRun < s.options.frames)) {
        // The first frame is on screen (the loading cover): the sounds are decoded now, before any is
        // due (a run that ends after one frame never needs them).
        if (s.framesRun == 1) AudioClips::DecodePending();
        const bool wasMinimised = s.minimised;
        s.PumpEvents();
        if (s.quit) break;
        const uint64_t frameStart = SDL_GetPerformanceCounter();
        // Back from a minimised sleep: the time away is not game time.
        const double delta = wasMinimised ? kResumeFrame : static_cast<double>(frameStart - last) / frequency;
        if (timing && s.framesRun > 0 && !wasMinimised) timing->Add(delta, lastWork);
        last = frameStart;
        if (s.renderer) s.renderer->UpdateViewport();
        s.currentFrame = s.framesRun + 1;
        World::Frame(static_cast<float>(delta));
        ++s.framesRun;

        SDL_RenderPresent(s.sdlRenderer);
        lastWork = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
        if (wasMinimised) pacer.Restart();
        pacer.Wait(Time::targetFrameRate);
    }
    // Each frame is timed at the next one's start; the last one, here, once its wait is over.
    if (timing && s.framesRun > 0 && !s.minimised)
        timing->Add(static_cast<double>(SDL_GetPerformanceCounter() - last) / frequency, lastWork);
    bool timesWritten = true;
    if (timing) {
        const FrameTimeLog::Summary t = timing->Summarise(kSlowFrameMs);
        Log("Frame times: {} frames, worst {:.2f} ms, 99th percentile {:.2f} ms, {} over {} ms", t.frames,
            t.worstMs, t.p99Ms, t.over, kSlowFrameMs);
        std::string error;
        timesWritten = timing->Write(s.options.frameTimesFile, error);
        if (!timesWritten)
            LogWarning("Cannot write the frame times to {}: {}", s.options.frameTimesFile, error);
    }
    return ScreenshotOutcome(s.options, s.screenshotWritten, s.framesRun) && timesWritten;
}
