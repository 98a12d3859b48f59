#pragma once
// The headless port's loop: no window, no input device and no audio device; frames of exactly 1/60 s,
// stepped as fast as possible. Nothing is drawn except the one frame a screenshot asks for, by the
// off-screen renderer it is given.
#include <memory>

#include "engine/platform/port.h"

class IRenderer;

class HeadlessHost : public AppHost {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    /// `screenshotRenderer` draws the screenshot's frame; null when none was asked for or none could
    /// be made (the screenshot is then reported as not written).
    HeadlessHost(const AppHostOptions& options, std::unique_ptr<IRenderer> screenshotRenderer);
    ~HeadlessHost() override;
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    bool Run() override;
    bool headless() const override { return true; }
    long long framesRun() const override { return framesRun_; }

  private:
    void RenderStep();

    AppHostOptions options_;
    std::unique_ptr<IRenderer> renderer_;
    int renderHook_ = 0;
    long long framesRun_ = 0;
    long long currentFrame_ = 0;  // counted from 1 while a frame runs
    bool screenshotWritten_ = false;
};

/// Reports a requested screenshot that was not written (logged when the run ended before its frame);
/// false when one was asked for and not written. Shared by every host.
bool ScreenshotOutcome(const AppHostOptions& options, bool written, long long framesRun);
