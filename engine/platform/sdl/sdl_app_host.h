#pragma once
// The desktop app around the world: window, renderer, events and frame pacing, in a resizable portrait
// window at 60 frames per second whatever the display's refresh. A run asked to be headless gets the
// headless port instead. No SDL types here, so the app can hold one without seeing SDL.
#include <memory>

#include "engine/platform/port.h"

/// The host for a run: a window (size and fonts from DisplaySettings), or, with `options.headless`, a
/// HeadlessHost that draws only a requested screenshot; none when no display can be opened (logged as a
/// warning). Build the sprite library first: its atlas is uploaded here.
std::unique_ptr<AppHost> OpenSdlAppHost(const AppHostOptions& options);

class SdlAppHost : public AppHost {
  public:
    explicit SdlAppHost(const AppHostOptions& options);
    ~SdlAppHost() override;
    SdlAppHost(const SdlAppHost&) = delete;
    SdlAppHost& operator=(const SdlAppHost&) = delete;

    /// Opens the window; false (logged) when there is no display.
    bool Open();
    bool Run() override;
    bool headless() const override { return false; }
    long long framesRun() const override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
