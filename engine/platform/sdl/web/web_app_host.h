#pragma once
// The browser's app around the world. SDL's emscripten path draws into the page's canvas (WebGL, or
// SDL's software renderer into a 2D canvas where WebGL is missing) and the browser drives the frames
// through requestAnimationFrame, held at the target frame rate as on the desktop. Touches and the mouse
// are pointer events as on the desktop; Escape and the browser's back gesture are the back button; a
// hidden page (tab switch, screen off), a lost focus or a page that says it cannot be played as held (a
// phone turned sideways) pauses as a focus loss does. The network status is the browser's. After every
// frame the page's script is told the frame's cost, the scene and whether game time runs, so it can
// copy the saved progress to the browser's storage, hold a wake lock in battle and keep its frame
// statistics; the page tells the game when that copy is failing.
//
// The browser owns the loop: Run() hands the frames to it and never returns to its caller. The run
// ends (quit request, frame limit) by calling `onFinished` with the screenshot outcome.
#include <functional>
#include <memory>

#include "engine/platform/port.h"

std::unique_ptr<AppHost> OpenWebAppHost(const AppHostOptions& options, std::function<void(bool)> onFinished);

/// Tells the page that the run ended with `exitCode` (the page shows it and the tests read it).
void NotifyWebRunEnded(int exitCode);
