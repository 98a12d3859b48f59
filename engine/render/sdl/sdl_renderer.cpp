#include "engine/render/sdl/sdl_renderer.h"

#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/sdl/png_file.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"

namespace {
uint8_t Byte(float v) {
    return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f);
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const FontFiles& fonts)
    : renderer_(renderer), text_(renderer, fonts) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
        batch_.maxQuadExtent = 128;  // the software rasteriser needs small triangles
}

SdlRenderer::~SdlRenderer() {
    for (SDL_Texture* t : pages_)
        if (t) SDL_DestroyTexture(t);
}

void SdlRenderer::SyncAtlas() {
    if (atlasVersion_ == SpriteLibrary::Version()) return;
    atlasVersion_ = SpriteLibrary::Version();
    for (SDL_Texture* t : pages_)
        if (t) SDL_DestroyTexture(t);
    pages_.clear();
    // Linear filtering: sprites are drawn scaled, and the atlas pads each one against bleeding.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    for (const PixelImage& page : SpriteLibrary::Atlas().Pages()) {
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           page.Width(), page.Height());
        if (!t) {
            Log("Cannot create an atlas texture of {}x{}: {}", page.Width(), page.Height(), SDL_GetError());
        } else {
            SDL_UpdateTexture(t, nullptr, page.Data().data(), page.Pitch());
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        }
        pages_.push_back(t);
    }
}

SDL_Texture* SdlRenderer::TextureFor(int key) const {
    if (key >= 0 && key < static_cast<int>(pages_.size())) return pages_[key];
    return text_.Texture(key);
}

Viewport SdlRenderer::UpdateViewport() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    viewport_ = Letterbox(w, h, Screen::kReferenceWidth, Screen::kReferenceHeight);
    if (viewport_.width > 0 && viewport_.height > 0) {
        Screen::width = viewport_.width;
        Screen::height = viewport_.height;
    }
    return viewport_;
}

void SdlRenderer::Render() {
    SyncAtlas();
    UpdateViewport();
    drawCalls_ = 0;

    // Bars: the whole output is cleared every frame, then the viewport gets the background.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (viewport_.width <= 0 || viewport_.height <= 0) return;
    const SDL_Rect vp{viewport_.x, viewport_.y, viewport_.width, viewport_.height};
    SDL_RenderSetViewport(renderer_, &vp);
    const Color bg = Camera::main ? Camera::main->backgroundColor : Color::Hex(0x0B1020);
    SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    const SDL_Rect all{0, 0, viewport_.width, viewport_.height};
    SDL_RenderFillRect(renderer_, &all);

    builder_.Build(batch_, &text_);

    const auto& source = batch_.vertices();
    vertices_.resize(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        const RenderVertex& v = source[i];
        vertices_[i] = SDL_Vertex{{v.x, v.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}};
    }
    bool clipped = false;
    for (const RenderCommand& c : batch_.commands()) {
        if (c.indexCount == 0) continue;
        SDL_Texture* texture = TextureFor(c.texture);
        if (!texture) continue;
        if (c.clipped) {
            const SDL_Rect clip{c.clipX, c.clipY, c.clipWidth, c.clipHeight};
            SDL_RenderSetClipRect(renderer_, &clip);
            clipped = true;
        } else if (clipped) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            clipped = false;
        }
        SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           batch_.indices().data() + c.firstIndex, c.indexCount);
        ++drawCalls_;
    }
    if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
    text_.EndFrame();
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
    if (viewport_.width <= 0 || viewport_.height <= 0) UpdateViewport();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, viewport_.width, viewport_.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log("Cannot save screenshot {}: {}", path, SDL_GetError());
        return false;
    }
    // Reads relative to the current viewport, which is the game viewport after Render.
    const SDL_Rect all{0, 0, viewport_.width, viewport_.height};
    bool ok =
        SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
    if (!ok) Log("Cannot read the frame for screenshot {}: {}", path, SDL_GetError());
    if (ok) {
        if (const std::string error = WritePngFile(surface, path); !error.empty()) {
            Log("Cannot write screenshot {}: {}", path, error);
            ok = false;
        }
    }
    SDL_FreeSurface(surface);
    if (ok) Log("Screenshot written: {}", path);
    return ok;
}
