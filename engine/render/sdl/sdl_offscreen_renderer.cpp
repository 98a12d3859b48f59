/*
 * Pairs a memory surface with a software renderer that draws into it, and hands both to a wrapper
 * that owns them and forwards each IRenderer call to an inner SdlRenderer.
 */
#include "engine/render/sdl/sdl_offscreen_renderer.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/sdl/sdl_renderer.h"

namespace {
class SdlOffscreenRenderer : public IRenderer {
  public:
    SdlOffscreenRenderer(SDL_Surface* surface, SDL_Renderer* renderer, const FontFiles& fonts)
        : surface_(surface),
          sdlRenderer_(renderer),
          renderer_(std::make_unique<SdlRenderer>(renderer, fonts)) {}
    ~SdlOffscreenRenderer() override {
        // Goes first because its destructor destroys textures belonging to sdlRenderer_; left to
        // member destruction, it would run after that renderer was gone. The surface goes last, as
        // the renderer draws into it.
        renderer_.reset();
        SDL_DestroyRenderer(sdlRenderer_);
        SDL_FreeSurface(surface_);
    }
    // A copy would free the same surface and renderer twice.
    SdlOffscreenRenderer(const SdlOffscreenRenderer&) = delete;
    SdlOffscreenRenderer& operator=(const SdlOffscreenRenderer&) = delete;

    void Render() override { renderer_->Render(); }
    bool SaveScreenshot(const std::string& path) override { return renderer_->SaveScreenshot(path); }
    int drawCalls() const override { return renderer_->drawCalls(); }

  private:
    SDL_Surface* surface_;
    SDL_Renderer* sdlRenderer_;
    std::unique_ptr<SdlRenderer> renderer_;
};
}  // namespace

std::unique_ptr<IRenderer> MakeSdlOffscreenRenderer(const FontFiles& fonts) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, Screen::kReferenceWidth, Screen::kReferenceHeight, 32, SDL_PIXELFORMAT_RGBA32);
    // A failed surface leaves this null too, so one check covers both failures.
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        LogWarning("Cannot create a software renderer for the screenshot: {}", SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    // From here the wrapper frees both.
    return std::make_unique<SdlOffscreenRenderer>(surface, renderer, fonts);
}
