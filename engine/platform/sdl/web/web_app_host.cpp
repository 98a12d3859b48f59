#include "engine/platform/sdl/web/web_app_host.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/core/display_settings.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/app_quit.h"
#include "engine/platform/headless_host.h"
#include "engine/platform/pointer_tracker.h"
#include "engine/platform/sdl/sdl_pointer_input.h"
#include "engine/platform/sdl/sdl_url_opener.h"
#include "engine/platform/sdl/web/web_network_status.h"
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

// The canvas's size on the page (CSS pixels): the page keeps it inside the screen's safe area.
int CanvasCssWidth() {
    return EM_ASM_INT({ return (Module.canvas && Module.canvas.clientWidth) || window.innerWidth || 0; });
}
int CanvasCssHeight() {
    return EM_ASM_INT({ return (Module.canvas && Module.canvas.clientHeight) || window.innerHeight || 0; });
}

// The game's never-sleep wish goes to the page, which holds a screen wake lock while a battle runs.
void WebNeverSleep(bool neverSleep) {
    EM_ASM({ Module.taNeverSleep = !!$0; }, neverSleep ? 1 : 0);
}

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
    bool Active() const { return focused_ && !hidden_ && !blocked_; }
    void ReadPage();
    void TellPage(double frameMs);
    void FitSoftwareCanvas();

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
    // The page says the game cannot be played as the screen stands (a phone held sideways).
    bool blocked_ = false;
    // SDL's software renderer draws one canvas pixel per window point: its window is made in device
    // pixels and the page's style shows the canvas at the page's size.
    bool software_ = false;
    std::string toldScene_;
    float toldTimeScale_ = -1;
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
    const int width = std::max(CanvasCssWidth(), 1);
    const int height = std::max(CanvasCssHeight(), 1);
    window_ = SDL_CreateWindow(DisplaySettings::title.c_str(), 0, 0, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) {
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!sdlRenderer_) {
            LogWarning("No WebGL in this browser ({}); drawing with the software renderer", SDL_GetError());
            // SDL's software path draws one canvas pixel per window point: a high-density canvas would
            // show at a fraction of the page.
            // Not resizable: SDL would size a resizable window back to the page's CSS pixels; the
            // host follows the page's size itself (FitSoftwareCanvas).
            SDL_DestroyWindow(window_);
            const double ratio = std::max(EM_ASM_DOUBLE({ return window.devicePixelRatio || 1; }), 1.0);
            window_ = SDL_CreateWindow(DisplaySettings::title.c_str(), 0, 0, static_cast<int>(width * ratio),
                                       static_cast<int>(height * ratio), 0);
            if (window_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
            software_ = true;
        }
    }
    if (!window_ || !sdlRenderer_) {
        LogWarning("Cannot draw into the page's canvas ({})", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0) Log("Web renderer: {}", info.name);
    Platform::Install(std::make_unique<SdlUrlOpener>());
    Platform::Install(std::unique_ptr<INetworkStatus>(std::make_unique<WebNetworkStatus>()));
    Screen::InstallNeverSleepHandler(&WebNeverSleep);
    renderer_ = std::make_unique<SdlRenderer>(
        sdlRenderer_, FontFiles{DisplaySettings::fontPath, DisplaySettings::boldFontPath});
    renderer_->UpdateViewport();
    renderHook_ = World::AddHook(World::Hook::Render, [this] { RenderStep(); });
    return true;
}

WebAppHost::~WebAppHost() {
    if (renderHook_) World::RemoveHook(renderHook_);
    if (window_) Screen::InstallNeverSleepHandler(nullptr);
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
}

// The screenshot is taken here, after drawing and before Step presents, because SDL does not keep
// the back buffer's contents valid after a present.
void WebAppHost::RenderStep() {
    if (!renderer_) return;
    renderer_->Render();
    if (!options_.screenshotFile.empty() && currentFrame_ == options_.screenshotAt)
        screenshotWritten_ = renderer_->SaveScreenshot(options_.screenshotFile);
}

void WebAppHost::SetActive(bool wasActive) {
    ApplyActiveChange(wasActive, Active(), pointers_, released_);
}

// What the page knows and the game needs: whether its copy of the saved files to the browser's storage
// is failing, and whether the screen is held so that the game cannot be played (the page shows why).
void WebAppHost::ReadPage() {
    const int state = EM_ASM_INT({ return (Module.taStorageFailing ? 1 : 0) | (Module.taBlocked ? 2 : 0); });
    Platform::SetSavedDataBehind((state & 1) != 0);
    const bool blocked = (state & 2) != 0;
    if (blocked != blocked_) {
        const bool wasActive = Active();
        blocked_ = blocked;
        SetActive(wasActive);
    }
}

// The page's side after every frame: the frame's cost, the scene and whether game time runs (its
// screen wake lock and whoever tests the page wait on these), and when the saved files may have changed.
void WebAppHost::TellPage(double frameMs) {
    const std::string& scene = SceneManager::ActiveSceneName();
    if (scene != toldScene_) {
        toldScene_ = scene;
        EM_ASM({ Module.taScene = UTF8ToString($0); }, scene.c_str());
    }
    if (Time::timeScale != toldTimeScale_) {
        toldTimeScale_ = Time::timeScale;
        EM_ASM({ Module.taTimeScale = $0; }, static_cast<double>(Time::timeScale));
    }
    EM_ASM(
        {
            if (Module.taAfterFrame) Module.taAfterFrame($0, $1);
        },
        frameMs, static_cast<double>(framesRun_));
}

void WebAppHost::FitSoftwareCanvas() {
    if (!software_) return;
    const double ratio = std::max(EM_ASM_DOUBLE({ return window.devicePixelRatio || 1; }), 1.0);
    const int width = std::max(static_cast<int>(CanvasCssWidth() * ratio), 1);
    const int height = std::max(static_cast<int>(CanvasCssHeight() * ratio), 1);
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w != width || h != height) SDL_SetWindowSize(window_, width, height);
}

void WebAppHost::Handle(const SDL_Event& e) {
    if (PushPointerEvent(e, window_, sdlRenderer_, pointers_)) return;
    const bool wasActive = Active();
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

// `finished_` is set before the callback, so the outcome is reported once even if this is entered
// again.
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
    ReadPage();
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

    FitSoftwareCanvas();
    renderer_->UpdateViewport();
    currentFrame_ = framesRun_ + 1;
    World::Frame(static_cast<float>(delta));
    ++framesRun_;
    SDL_RenderPresent(sdlRenderer_);
    // The first frame is on screen (the loading cover): the sounds are decoded now, before any is due.
    if (framesRun_ == 1) AudioClips::DecodePending();
    TellPage(emscripten_get_now() - now * 1000.0);
}

bool WebAppHost::Run() {
    lastFrame_ = emscripten_get_now() / 1000.0 - kResumeFrame;
    // The first step runs at once with the fixed delta, so time spent loading before the loop
    // starts is not game time.
    resumeFrame_ = true;
    // 0: frames come from requestAnimationFrame; true: the browser keeps this call's stack and the host
    // alive and never returns here.
    emscripten_set_main_loop_arg(&WebAppHost::StepThunk, this, 0, true);
    return true;
}

}  // namespace

// Returns null when Open fails; `onFinished` is not called in that case.
std::unique_ptr<AppHost> OpenWebAppHost(const AppHostOptions& options, std::function<void(bool)> onFinished) {
    auto host = std::make_unique<WebAppHost>(options, std::move(onFinished));
    if (!host->Open()) return nullptr;
    return host;
}

void NotifyWebRunEnded(int exitCode) {
    // The page's function is optional: without it the call does nothing.
    EM_ASM(
        {
            if (Module.taRunEnded) Module.taRunEnded($0);
        },
        exitCode);
}
