/*
 * Steps the world with a fixed frame time and no waiting. Run numbers each frame before
 * World::Frame; the render hook compares that number with the requested one and saves the picture
 * on a match. The save's result then decides what Run returns.
 */
#include "engine/platform/headless_host.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/platform/app_quit.h"
#include "engine/render/renderer.h"

HeadlessHost::HeadlessHost(const AppHostOptions& options, std::unique_ptr<IRenderer> screenshotRenderer)
    : options_(options), renderer_(std::move(screenshotRenderer)) {
    Screen::width = Screen::kReferenceWidth;
    Screen::height = Screen::kReferenceHeight;
    renderHook_ = World::AddHook(World::Hook::Render, [this] { RenderStep(); });
}

HeadlessHost::~HeadlessHost() {
    // The hook captures this, so it must not outlive the host.
    World::RemoveHook(renderHook_);
}

void HeadlessHost::RenderStep() {
    if (!renderer_ || options_.screenshotFile.empty() || currentFrame_ != options_.screenshotAt) return;
    renderer_->Render();
    screenshotWritten_ = renderer_->SaveScreenshot(options_.screenshotFile);
}

bool HeadlessHost::Run() {
    while (!App::QuitRequested() && (options_.frames < 0 || framesRun_ < options_.frames)) {
        currentFrame_ = framesRun_ + 1;
        World::Frame(static_cast<float>(kFrameSeconds));
        ++framesRun_;
    }
    return ScreenshotOutcome(options_, screenshotWritten_, framesRun_);
}

bool ScreenshotOutcome(const AppHostOptions& options, bool written, long long framesRun) {
    if (options.screenshotFile.empty() || written) return true;
    // With 10 frames run and frame 20 requested this warns; a failed save or a null renderer on a
    // reached frame returns false without a message here.
    if (framesRun < options.screenshotAt)
        LogWarning("Screenshot {} not written: the run ended after {} frames, before frame {}",
                   options.screenshotFile, framesRun, options.screenshotAt);
    return false;
}
