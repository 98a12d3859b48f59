#pragma once
// The desktop app around the world: window, renderer, events, frame pacing and screenshots.
// Windowed: a resizable portrait window, 60 frames per second whatever the display's refresh.
// Headless: no window and no audio device; frames of exactly 1/60 s, stepped as fast as possible,
// drawn by a software renderer only when a screenshot asks for one. No SDL types here, so the app
// can hold one without seeing SDL.
#include <memory>
#include <string>

struct AppHostOptions {
    bool headless = false;
    long long frames = -1;        ///< stop after this many frames; -1: until quit
    std::string screenshotFile;   ///< empty: no screenshot
    long long screenshotAt = -1;  ///< frame to capture, counted from 1
};

class SdlAppHost {
  public:
    /// Opens the window (size and fonts from DisplaySettings) or, when no display can be opened,
    /// logs one line and runs headless. Build the sprite library first: its atlas is uploaded here.
    explicit SdlAppHost(const AppHostOptions& options);
    ~SdlAppHost();
    SdlAppHost(const SdlAppHost&) = delete;
    SdlAppHost& operator=(const SdlAppHost&) = delete;

    /// Runs frames until the window closes, App::RequestQuit or the frame limit. Returns false when a
    /// requested screenshot was not written.
    bool Run();
    bool headless() const;
    long long framesRun() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
