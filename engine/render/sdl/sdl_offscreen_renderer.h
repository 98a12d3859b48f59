#pragma once
// A software SDL renderer on a plain surface of the reference size: draws a headless run's screenshot
// with no video driver or display.
#include <memory>

#include "engine/render/renderer.h"
#include "engine/render/sdl/text_cache.h"

/// Null (logged) when the surface or the renderer cannot be made.
std::unique_ptr<IRenderer> MakeSdlOffscreenRenderer(const FontFiles& fonts);
