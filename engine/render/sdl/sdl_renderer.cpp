#include "engine/render/sdl/sdl_renderer.h"

#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/clear_regions.h"
#include "engine/render/sdl/png_file.h"
#include "engine/render/sprite_library.h"

namespace {
// Rounds to nearest after clamping: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to 255.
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
        bakeBatch_.maxQuadExtent = batch_.maxQuadExtent;
        bakeBatch_.quarterTurnFans = true;
    }
    SetSoftwareRectangles(true);
    // Most of a big, thin ring is transparent: its clear cells are not filled at all.
    batch_.skipClear = true;
    batch_.clearCell = 64;
    // The kept image takes the format of what the renderer draws into, so that blending into it
    // rounds exactly as blending into the output does and copying it out is a plain copy: the
    // window's surface in software, the GPU's usual format otherwise, and for a renderer on a
    // memory surface (screenshots, tests) the RGBA those are made with.
    if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) {
        SDL_Surface* surface = software_ ? SDL_GetWindowSurface(window) : nullptr;
        keptFormat_ = surface ? surface->format->format : static_cast<uint32_t>(SDL_PIXELFORMAT_ARGB8888);
    }
    SetFrameReuse(true);
}

void SdlRenderer::SetFrameReuse(bool on) {
    SDL_RendererInfo info{};
    reuseOn_ = on && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE);
    reuse_.Forget();
}

void SdlRenderer::SetSoftwareRectangles(bool on) {
    rectCopies_ = on && software_;
    // Below this size a copy costs more than the two triangles it replaces.
    batch_.minRectArea = rectCopies_ ? 32 * 32 : 0;
    bakeBatch_.minRectArea = batch_.minRectArea;
}

SdlRenderer::~SdlRenderer() {
    ClearMirrored();
    if (kept_) SDL_DestroyTexture(kept_);
    for (Baked& b : baked_)
        if (b.texture) SDL_DestroyTexture(b.texture);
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
    const bool uploaded = std::find(pages_.begin(), pages_.end(), nullptr) == pages_.end();
    if (releaseAtlasPixels_ && uploaded) {
        ClearRegions::Prepare();  // its answers outlive the pixels
        SpriteLibrary::ReleasePixels();
#ifdef __GLIBC__
        malloc_trim(0);  // hand the freed pages back to the system rather than keep them in the heap
#endif
    }
}

SDL_Texture* SdlRenderer::TextureFor(int key) const {
    if (key >= RenderBatch::kFirstBakedKey) {
        const std::size_t i = static_cast<std::size_t>(key - RenderBatch::kFirstBakedKey);
        return i < bakedNow_.size() && bakedNow_[i] >= 0
                   ? baked_[static_cast<std::size_t>(bakedNow_[i])].texture
                   : nullptr;
    }
    if (key >= 0 && key < static_cast<int>(pages_.size())) return pages_[key];
    return text_.Texture(key);
}

Viewport SdlRenderer::UpdateViewport() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    viewport_ = Letterbox(w, h, Screen::kReferenceWidth, Screen::kReferenceHeight);
    // An empty viewport leaves Screen at its last size.
    if (viewport_.width > 0 && viewport_.height > 0) {
        Screen::width = viewport_.width;
        Screen::height = viewport_.height;
    }
    return viewport_;
}

uint64_t SdlRenderer::FrameKey() const {
    const Color bg = Camera::main ? Camera::main->backgroundColor : Color::Hex(0x0B1020);
    uint64_t key = atlasVersion_;
    for (const uint64_t part : {uint64_t{Byte(bg.r)}, uint64_t{Byte(bg.g)}, uint64_t{Byte(bg.b)},
                                static_cast<uint64_t>(viewport_.width),
                                static_cast<uint64_t>(viewport_.height), uint64_t{batch_.backgroundCovered}})
        key = key * 1000003u ^ part;
    return key;
}

void SdlRenderer::FillBackground() {
    const Color bg = Camera::main ? Camera::main->backgroundColor : Color::Hex(0x0B1020);
    SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    const SDL_Rect all{0, 0, viewport_.width, viewport_.height};
    SDL_RenderFillRect(renderer_, &all);
}

SDL_Texture* SdlRenderer::KeptTexture() {
    if (kept_ && keptWidth_ == viewport_.width && keptHeight_ == viewport_.height) return kept_;
    if (kept_) SDL_DestroyTexture(kept_);
    kept_ = SDL_CreateTexture(renderer_, keptFormat_, SDL_TEXTUREACCESS_TARGET, viewport_.width,
                              viewport_.height);
    keptWidth_ = viewport_.width, keptHeight_ = viewport_.height;
    if (!kept_) {
        LogWarning("Cannot keep the last frame's image ({}); every frame is drawn in full", SDL_GetError());
        reuseOn_ = false;
        return nullptr;
    }
    // Copied one to one and opaque: exactly its pixels.
    SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(kept_, SDL_ScaleModeNearest);
    return kept_;
}

void SdlRenderer::Render() {
    SyncAtlas();
    UpdateViewport();
    drawCalls_ = 0;
    lastReused_ = 0;
    lastDamaged_ = -1;

    // Bars: outside the viewport the output is cleared every frame; the viewport gets the
    // background (or the kept image) over all of it.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    int outputW = 0, outputH = 0;
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    const bool bars =
        viewport_.x != 0 || viewport_.y != 0 || viewport_.width != outputW || viewport_.height != outputH;
    if (bars) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    if (viewport_.width <= 0 || viewport_.height <= 0) return;
    const SDL_Rect vp{viewport_.x, viewport_.y, viewport_.width, viewport_.height};
    SDL_RenderSetViewport(renderer_, &vp);

    builder_.Build(batch_, &text_);

    ++frames_;
    BakeTiles();
    SDL_RenderSetViewport(renderer_, &vp);
    ToSdl(batch_, vertices_);
    const int total = static_cast<int>(batch_.indices().size());
    FrameReuse::Plan plan;
    if (reuseOn_) {
        plan = reuse_.Next(
            batch_, FrameKey(),
            [this](int key) -> uint64_t {
                if (key >= RenderBatch::kFirstBakedKey) {
                    const std::size_t i = static_cast<std::size_t>(key - RenderBatch::kFirstBakedKey);
                    return i < bakedNow_.size() && bakedNow_[i] >= 0
                               ? baked_[static_cast<std::size_t>(bakedNow_[i])].stamp
                               : 0;
                }
                return key < static_cast<int>(pages_.size()) ? atlasVersion_ : text_.Stamp(key);
            },
            viewport_.width, viewport_.height, rectCopies_);
        bool failed = plan.keep > 0 && !KeptTexture();
        if (failed) plan = {};
        if (plan.damaged) {
            // The kept image holds the last frame: this one is drawn into it where they differ.
            if (SDL_SetRenderTarget(renderer_, kept_) == 0) {
                const SDL_Rect damage{plan.damageX, plan.damageY, plan.damageWidth, plan.damageHeight};
                SDL_RenderSetClipRect(renderer_, &damage);
                if (!batch_.backgroundCovered) FillBackground();
                DrawRange(batch_, vertices_, 0, total, &damage);
                SDL_RenderSetClipRect(renderer_, nullptr);
                SDL_SetRenderTarget(renderer_, nullptr);
                SDL_RenderSetViewport(renderer_, &vp);
                lastDamaged_ = plan.damageWidth * plan.damageHeight;
            } else {
                plan = {};
                failed = true;
            }
        } else if (plan.refresh) {
            // The shared run is drawn once into the kept image, as it would be into the viewport.
            if (SDL_SetRenderTarget(renderer_, kept_) == 0) {
                if (!batch_.backgroundCovered) FillBackground();
                DrawRange(batch_, vertices_, 0, plan.keep);
                SDL_SetRenderTarget(renderer_, nullptr);
                SDL_RenderSetViewport(renderer_, &vp);
            } else {
                plan = {};
                failed = true;
            }
        }
        // What the reuse believes kept is not in the image: start again from nothing.
        if (failed) reuse_.Forget();
    }
    // A software renderer's output keeps its pixels between frames: a frame the same as the last
    // one is already there.
    const bool alreadyShown = software_ && plan.sameAsLast && plan.keep == total && !bars && shownWhole_;
    shownWhole_ = true;
    if (alreadyShown) {
        lastReused_ = plan.keep;
        text_.EndFrame();
        return;
    }
    if (plan.keep > 0) {
        const SDL_Rect all{0, 0, viewport_.width, viewport_.height};
        SDL_RenderCopy(renderer_, kept_, nullptr, &all);
        ++drawCalls_;
        lastReused_ = plan.keep;
    } else if (!batch_.backgroundCovered) {
        FillBackground();
    }
    DrawRange(batch_, vertices_, plan.keep, total);
    text_.EndFrame();
}

void SdlRenderer::ToSdl(const RenderBatch& batch, std::vector<SDL_Vertex>& out) {
    const auto& source = batch.vertices();
    out.resize(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        const RenderVertex& v = source[i];
        out[i] = SDL_Vertex{{v.x, v.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}};
    }
}

void SdlRenderer::BakeTiles() {
    // Tiles no frame has drawn for two seconds go (a resized window leaves its old sizes behind).
    std::erase_if(baked_, [this](const Baked& b) {
        const bool old = frames_ - b.lastUsed > 120 || b.atlasVersion != atlasVersion_;
        if (old) SDL_DestroyTexture(b.texture);
        return old;
    });
    const auto& wanted = batch_.bakedTiles();
    bakedNow_.assign(wanted.size(), -1);
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        int found = -1;
        for (std::size_t j = 0; j < baked_.size() && found < 0; ++j)
            if (baked_[j].tile == wanted[i]) found = static_cast<int>(j);
        if (found < 0) {
            SDL_Texture* texture = Bake(wanted[i]);
            if (!texture) continue;  // its tiles are not drawn; the background shows instead
            baked_.push_back({wanted[i], atlasVersion_, ++bakes_, frames_, texture});
            found = static_cast<int>(baked_.size()) - 1;
        }
        baked_[static_cast<std::size_t>(found)].lastUsed = frames_;
        bakedNow_[i] = found;
    }
}

SDL_Texture* SdlRenderer::Bake(const BakedTile& tile) {
    const SpriteInfo& info = SpriteLibrary::Atlas().Info(tile.sprite);
    SDL_Texture* page = info.page >= 0 ? TextureFor(info.page) : nullptr;
    SDL_Texture* texture =
        page ? SDL_CreateTexture(renderer_, keptFormat_, SDL_TEXTUREACCESS_TARGET, tile.width, tile.height)
             : nullptr;
    if (!texture || SDL_SetRenderTarget(renderer_, texture) != 0) {
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    // The tile as a frame would draw it over the background colour, once.
    const Color bg = tile.background;
    SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    SDL_RenderFillRect(renderer_, nullptr);
    bakeBatch_.Begin(tile.height, tile.width);
    const float w = static_cast<float>(tile.width), h = static_cast<float>(tile.height);
    const Vector2 corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    bakeBatch_.Quad(info.page, corners, {info.u0, info.v0, info.u1, info.v1}, tile.tint);
    ToSdl(bakeBatch_, bakeVertices_);
    DrawRange(bakeBatch_, bakeVertices_, 0, static_cast<int>(bakeBatch_.indices().size()));
    SDL_SetRenderTarget(renderer_, nullptr);
    // Opaque, and copied texel for texel.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

void SdlRenderer::DrawRange(const RenderBatch& batch, const std::vector<SDL_Vertex>& vertices, int from,
                            int to, const SDL_Rect* within) {
    bool clipped = within != nullptr;  // the clip in force is not "none"
    for (const RenderCommand& c : batch.commands()) {
        const int first = std::max(c.firstIndex, from), end = std::min(c.firstIndex + c.indexCount, to);
        if (end <= first) continue;
        SDL_Texture* texture = TextureFor(c.texture);
        if (!texture) continue;
        if (c.clipped) {
            SDL_Rect clip{c.clipX, c.clipY, c.clipWidth, c.clipHeight};
            if (within && !SDL_IntersectRect(&clip, within, &clip)) continue;  // nothing of it is redrawn
            SDL_RenderSetClipRect(renderer_, &clip);
            clipped = true;
        } else if (clipped) {
            SDL_RenderSetClipRect(renderer_, within);
            clipped = within != nullptr;
        }
        if (c.rect && rectCopies_)
            CopyRect(texture, batch, c);
        else
            SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                               batch.indices().data() + first, end - first);
        ++drawCalls_;
    }
    if (clipped) SDL_RenderSetClipRect(renderer_, within);
}

void SdlRenderer::CopyRect(SDL_Texture* texture, const RenderBatch& batch, const RenderCommand& command) {
    // The batch wrote the quad's corners bottom-left, bottom-right, top-right, top-left of the sprite
    // (y down on screen); a mirrored sprite has them the other way round along that axis.
    const RenderVertex& first = batch.vertices()[batch.indices()[command.firstIndex]];
    const RenderVertex& third = batch.vertices()[batch.indices()[command.firstIndex] + 2];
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
    if (image.Empty()) {
        texture = MirrorFromTexture(page, src, flip);
    } else if (src.x >= 0 && src.y >= 0 && src.x + src.w <= image.Width() &&
               src.y + src.h <= image.Height()) {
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

SDL_Texture* SdlRenderer::MirrorFromTexture(int page, const SDL_Rect& src, int flip) {
    SDL_Texture* source = TextureFor(page);
    int w = 0, h = 0;
    if (!source || SDL_QueryTexture(source, nullptr, nullptr, &w, &h) != 0 || src.x < 0 || src.y < 0 ||
        src.x + src.w > w || src.y + src.h > h)
        return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, src.w, src.h);
    if (!texture) return nullptr;
    // Drawn aside, then everything the frame was drawing with is put back as it was.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Rect viewport{}, clip{};
    SDL_RenderGetViewport(renderer_, &viewport);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &clip);
    uint8_t r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);  // the texels themselves, alpha and all
    const bool ok = SDL_SetRenderTarget(renderer_, texture) == 0 &&
                    SDL_RenderCopyEx(renderer_, source, &src, nullptr, 0, nullptr,
                                     static_cast<SDL_RendererFlip>(flip)) == 0;
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, a);
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    if (!ok) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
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
