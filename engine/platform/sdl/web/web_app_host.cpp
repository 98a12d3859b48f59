#include "engine/platform/sdl/web/web_app_host.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/core/display_settings.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/app_quit.h"
#include "engine/platform/headless_host.h"
#include "engine/platform/pointer_tracker.h"
#include "engine/platform/sdl/sdl_pointer_input.h"
#include "engine/platform/sdl/sdl_url_opener.h"
#include "engine/platform/services.h"
#include "engine/render/letterbox.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/ui/input.h"

namespace {

// A frame back from a hidden page counts as one headless frame: the time away is not game time.
constexpr double kResumeFrame = HeadlessHost::kFrameSeconds;
// requestAnimationFrame follows the display; a frame that comes this much early still counts, so a
// 60 Hz display is not halved by jitter.
constexpr double kEarlySlack = 0.004;

class WebAppHost : public AppHost {
  public:
    WebAppHost(const AppHostOptions& options, std::function<void(bool)> onFinished)
        : options_(options), onFinished_(std::move(onFinished)) {}
    ~WebAppHost() override;

    bool Open();
    bool Run() override;
    bool headless() const override { return false; }
    long long framesRun() const override { return framesRun_; }

  private:
    static void StepThunk(void* self) { static_cast<WebAppHost*>(self)->Step(); }
    void Step();
    void Finish();
    void RenderStep();
    void Handle(const SDL_Event& e);
    void SetActive(bool wasActive);

    AppHostOptions options_;
    std::function<void(bool)> onFinished_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    int renderHook_ = 0;
    long long framesRun_ = 0;
    long long currentFrame_ = 0;
    bool screenshotWritten_ = false;
    bool quit_ = false, finished_ = false;
    bool focused_ = true, hidden_ = false, resumeFrame_ = false;
    double lastFrame_ = 0;
    PointerTracker pointers_;
    std::vector<RawPointerEvent> released_;
};

bool WebAppHost::Open() {
    // The browser sends its own mouse events after touches unless told not to (the canvas handler
    // does); SDL must not add a second copy of either.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        LogWarning("Cannot open the page's canvas ({})", SDL_GetError());
        return false;
    }
    // The canvas fills the page; the renderer letterboxes the game inside it.
    const int width = std::max(EM_ASM_INT({ return window.innerWidth | 0; }), 1);
    const int height = std::max(EM_ASM_INT({ return window.innerHeight | 0; }), 1);
    window_ = SDL_CreateWindow(DisplaySettings::title.c_str(), 0, 0, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) {
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!sdlRenderer_) {
            LogWarning("No WebGL in this browser ({}); drawing with the software renderer", SDL_GetError());
            // SDL's software path draws one canvas pixel per window point: a high-density canvas would
            // show at a fraction of the page.
            SDL_DestroyWindow(window_);
            window_ =
                SDL_CreateWindow(DisplaySettings::title.c_str(), 0, 0, width, height, SDL_WINDOW_RESIZABLE);
            if (window_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (!window_ || !sdlRenderer_) {
        LogWarning("Cannot draw into the page's canvas ({})", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0) Log("Web renderer: {}", info.name);
    Platform::Install(std::make_unique<SdlUrlOpener>());
    renderer_ = std::make_unique<SdlRenderer>(
        sdlRenderer_, FontFiles{DisplaySettings::fontPath, DisplaySettings::boldFontPath});
    renderer_->UpdateViewport();
    renderHook_ = World::AddHook(World::Hook::Render, [this] { RenderStep(); });
    return true;
}

WebAppHost::~WebAppHost() {
    if (renderHook_) World::RemoveHook(renderHook_);
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void WebAppHost::RenderStep() {
    if (!renderer_) return;
    renderer_->Render();
    if (!options_.screenshotFile.empty() && currentFrame_ == options_.screenshotAt)
        screenshotWritten_ = renderer_->SaveScreenshot(options_.screenshotFile);
}

void WebAppHost::SetActive(bool wasActive) {
    ApplyActiveChange(wasActive, focused_ && !hidden_, pointers_, released_);
}

void WebAppHost::Handle(const SDL_Event& e) {
    if (PushPointerEvent(e, window_, sdlRenderer_, pointers_)) return;
    const bool wasActive = focused_ && !hidden_;
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                Input::PushBack();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused_ = false;
                    SetActive(wasActive);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused_ = true;
                    SetActive(wasActive);
                    break;
                case SDL_WINDOWEVENT_HIDDEN:  // the page was hidden: tab switch, screen off
                    hidden_ = true;
                    resumeFrame_ = true;
                    SetActive(wasActive);
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                    hidden_ = false;
                    SetActive(wasActive);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

void WebAppHost::Finish() {
    if (finished_) return;
    finished_ = true;
    emscripten_cancel_main_loop();
    if (onFinished_) onFinished_(ScreenshotOutcome(options_, screenshotWritten_, framesRun_));
}

void WebAppHost::Step() {
    if (finished_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    // The page counts presses of the browser's back gesture; each is one press of the back button.
    for (int presses = EM_ASM_INT({ return Module.taTakeBackPresses ? Module.taTakeBackPresses() : 0; });
         presses > 0; --presses)
        Input::PushBack();
    if (quit_ || App::QuitRequested() || (options_.frames >= 0 && framesRun_ >= options_.frames)) {
        Finish();
        return;
    }
    const double now = emscripten_get_now() / 1000.0;
    if (Time::targetFrameRate > 0 && !resumeFrame_ &&
        now - lastFrame_ < 1.0 / Time::targetFrameRate - kEarlySlack)
        return;
    const double delta = resumeFrame_ ? kResumeFrame : now - lastFrame_;
    resumeFrame_ = false;
    lastFrame_ = now;

    renderer_->UpdateViewport();
    currentFrame_ = framesRun_ + 1;
    World::Frame(static_cast<float>(delta));
    ++framesRun_;
    SDL_RenderPresent(sdlRenderer_);
    // The first frame is on screen (the loading cover): the sounds are decoded now, before any is due.
    if (framesRun_ == 1) AudioClips::DecodePending();
    const double frameMs = emscripten_get_now() - now * 1000.0;
    EM_ASM(
        {
            if (Module.taAfterFrame) Module.taAfterFrame($0, $1);
        },
        frameMs, static_cast<double>(framesRun_));
}

bool WebAppHost::Run() {
    lastFrame_ = emscripten_get_now() / 1000.0 - kResumeFrame;
    resumeFrame_ = true;
    // 0: frames come from requestAnimationFrame; true: the browser keeps this call's stack and the host
    // alive and never returns here.
    emscripten_set_main_loop_arg(&WebAppHost::StepThunk, this, 0, true);
    return true;
}

}  // namespace

std::unique_ptr<AppHost> OpenWebAppHost(const AppHostOptions& options, std::function<void(bool)> onFinished) {
    auto host = std::make_unique<WebAppHost>(options, std::move(onFinished));
    if (!host->Open()) return nullptr;
    return host;
}

void NotifyWebRunEnded(int exitCode) {
    EM_ASM(
        {
            if (Module.taRunEnded) Module.taRunEnded($0);
        },
        exitCode);
}
