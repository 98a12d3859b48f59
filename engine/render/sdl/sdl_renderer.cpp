#include "engine/render/sdl/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sdl/png_file.h"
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
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    if (software_) {
        batch_.maxQuadExtent = 128;     // the software rasteriser needs small triangles
        batch_.quarterTurnFans = true;  // and would copy a quarter-turned sprite unturned
    }
    SetSoftwareRectangles(true);
}

void SdlRenderer::SetSoftwareRectangles(bool on) {
    rectCopies_ = on && software_;
    // Below this size a copy costs more than the two triangles it replaces.
    batch_.minRectArea = rectCopies_ ? 32 * 32 : 0;
}

SdlRenderer::~SdlRenderer() {
    ClearMirrored();
    for (SDL_Texture* t : pages_)
        if (t) SDL_DestroyTexture(t);
}

void SdlRenderer::SyncAtlas() {
    if (atlasVersion_ == SpriteLibrary::Version()) return;
    atlasVersion_ = SpriteLibrary::Version();
    ClearMirrored();
    for (SDL_Texture* t : pages_)
        if (t) SDL_DestroyTexture(t);
    pages_.clear();
    // Linear filtering: sprites are drawn scaled, and the atlas pads each one against bleeding.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    for (const PixelImage& page : SpriteLibrary::Atlas().Pages()) {
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           page.Width(), page.Height());
        if (!t) {
            LogWarning("Cannot create an atlas texture of {}x{}: {}", page.Width(), page.Height(),
                       SDL_GetError());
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
        if (c.rect && rectCopies_)
            CopyRect(texture, c);
        else
            SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                               batch_.indices().data() + c.firstIndex, c.indexCount);
        ++drawCalls_;
    }
    if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
    text_.EndFrame();
}

void SdlRenderer::CopyRect(SDL_Texture* texture, const RenderCommand& command) {
    // The batch wrote the quad's corners bottom-left, bottom-right, top-right, top-left of the sprite
    // (y down on screen); a mirrored sprite has them the other way round along that axis.
    const RenderVertex& first = batch_.vertices()[batch_.indices()[command.firstIndex]];
    const RenderVertex& third = batch_.vertices()[batch_.indices()[command.firstIndex] + 2];
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const int sx = static_cast<int>(std::lround(first.u * w)),
              sy = static_cast<int>(std::lround(third.v * h));
    const SDL_Rect src{sx, sy, static_cast<int>(std::lround(third.u * w)) - sx,
                       static_cast<int>(std::lround(first.v * h)) - sy};
    // Whole pixels, each edge rounded, cover exactly the pixels whose centres the triangles would.
    const int x0 = static_cast<int>(std::lround(std::min(first.x, third.x)));
    const int x1 = static_cast<int>(std::lround(std::max(first.x, third.x)));
    const int y0 = static_cast<int>(std::lround(std::min(first.y, third.y)));
    const int y1 = static_cast<int>(std::lround(std::max(first.y, third.y)));
    const SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
    const int flip =
        (first.x > third.x ? SDL_FLIP_HORIZONTAL : 0) | (first.y < third.y ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(texture, first.r, first.g, first.b);
    SDL_SetTextureAlphaMod(texture, first.a);
    SDL_Texture* mirrored = flip ? MirroredRegion(command.texture, src, flip) : nullptr;
    if (mirrored) {
        SDL_SetTextureColorMod(mirrored, first.r, first.g, first.b);
        SDL_SetTextureAlphaMod(mirrored, first.a);
        SDL_RenderCopy(renderer_, mirrored, nullptr, &dst);
    } else if (flip) {
        SDL_RenderCopyEx(renderer_, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    } else {
        SDL_RenderCopy(renderer_, texture, &src, &dst);
    }
    // The copy took the tint with it; triangles drawn later from this texture carry their own.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

SDL_Texture* SdlRenderer::MirroredRegion(int page, const SDL_Rect& src, int flip) {
    const auto& pages = SpriteLibrary::Atlas().Pages();
    if (page < 0 || page >= static_cast<int>(pages.size())) return nullptr;
    const auto key = std::make_tuple(page, src.x, src.y, src.w, src.h, flip);
    if (auto it = mirrored_.find(key); it != mirrored_.end()) return it->second;
    const PixelImage& image = pages[static_cast<std::size_t>(page)];
    SDL_Texture* texture = nullptr;
    if (src.x >= 0 && src.y >= 0 && src.x + src.w <= image.Width() && src.y + src.h <= image.Height()) {
        std::vector<uint8_t> pixels(static_cast<std::size_t>(src.w) * src.h * 4);
        for (int y = 0; y < src.h; ++y)
            for (int x = 0; x < src.w; ++x) {
                const int fromX = src.x + ((flip & SDL_FLIP_HORIZONTAL) ? src.w - 1 - x : x);
                const int fromY = src.y + ((flip & SDL_FLIP_VERTICAL) ? src.h - 1 - y : y);
                const std::size_t from = (static_cast<std::size_t>(fromY) * image.Width() + fromX) * 4;
                std::copy_n(image.Data().data() + from, 4,
                            pixels.data() + (static_cast<std::size_t>(y) * src.w + x) * 4);
            }
        texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, src.w, src.h);
        if (texture) {
            SDL_UpdateTexture(texture, nullptr, pixels.data(), src.w * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
    }
    mirrored_.emplace(key, texture);  // a failure is remembered too: the slow copy serves then
    return texture;
}

void SdlRenderer::ClearMirrored() {
    for (auto& [key, texture] : mirrored_)
        if (texture) SDL_DestroyTexture(texture);
    mirrored_.clear();
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
    if (viewport_.width <= 0 || viewport_.height <= 0) UpdateViewport();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, viewport_.width, viewport_.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        LogWarning("Cannot save screenshot {}: {}", path, SDL_GetError());
        return false;
    }
    // Reads relative to the current viewport, which is the game viewport after Render.
    const SDL_Rect all{0, 0, viewport_.width, viewport_.height};
    bool ok =
        SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
    if (!ok) LogWarning("Cannot read the frame for screenshot {}: {}", path, SDL_GetError());
    if (ok) {
        if (const std::string error = WritePngFile(surface, path); !error.empty()) {
            LogWarning("Cannot write screenshot {}: {}", path, error);
            ok = false;
        }
    }
    SDL_FreeSurface(surface);
    if (ok) Log("Screenshot written: {}", path);
    return ok;
}
