#pragma once
// The SDL back end: uploads the sprite atlas, builds each frame with FrameBuilder and draws it with
// one SDL_RenderGeometry call per texture run, inside the letterboxed game viewport.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/frame_builder.h"
#include "engine/render/frame_reuse.h"
#include "engine/render/letterbox.h"
#include "engine/render/render_batch.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl/text_cache.h"

class SdlRenderer : public IRenderer {
  public:
    /// Does not own `renderer`.
    SdlRenderer(SDL_Renderer* renderer, const FontFiles& fonts);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    /// The game viewport for the current output size; also sets Screen::width/height.
    Viewport UpdateViewport();
    void Render() override;
    bool SaveScreenshot(const std::string& path) override;
    int drawCalls() const override { return drawCalls_; }
    /// With SDL's software renderer, large axis-aligned quads (backgrounds, walls, panels, dimmers,
    /// text) are copied as rectangles rather than filled as triangles, and big rotated quads are
    /// cut into cells its rasteriser draws cleanly. On by default there; off draws every quad as
    /// triangles (for comparison).
    void SetSoftwareRectangles(bool on);
    bool software() const { return software_; }
    /// Composes each frame from the image of the drawing it shares with the frames before it (see
    /// FrameReuse). On by default where the renderer can draw into textures; off redraws everything.
    void SetFrameReuse(bool on);
    /// Leaves out quads and big quads' cells that would draw nothing (see ClearRegions). On by
    /// default; off draws every quad whole (for comparison).
    void SetClearCulling(bool on) { batch_.skipClear = on; }
    /// Frees the sprite library's page pixels once they are uploaded (mirrored regions are then
    /// drawn from the uploaded pages), so the art is held once. For a process's only renderer: one made later
    /// would find them gone. Off by default; takes effect at the next upload.
    void SetReleaseAtlasPixels(bool on) { releaseAtlasPixels_ = on; }
    /// Index position up to which the last Render took its picture from the kept image (0: none).
    int lastReused() const { return lastReused_; }
    /// Pixels the last Render redrew into the kept image where it differed from the frame before
    /// (-1: it was not redrawn that way).
    int lastDamaged() const { return lastDamaged_; }

    TextCache& text() { return text_; }
    const RenderBatch& lastBatch() const { return batch_; }

  private:
    /// Uploads the atlas pages again when the sprite library was rebuilt.
    void SyncAtlas();
    SDL_Texture* TextureFor(int key) const;
    /// Draws a `rect` command as one copy of its texture's rectangle.
    void CopyRect(SDL_Texture* texture, const RenderBatch& batch, const RenderCommand& command);
    /// A mirrored copy of an atlas page's rectangle, made on first use: the software renderer's own
    /// mirrored copy goes through a slow rotation path every time. Null for text textures.
    SDL_Texture* MirroredRegion(int page, const SDL_Rect& src, int flip);
    /// The same copy drawn from the uploaded page, once the page's pixels are freed.
    SDL_Texture* MirrorFromTexture(int page, const SDL_Rect& src, int flip);
    void ClearMirrored();
    /// Draws the indices [from, to) of `batch`, command by command.
    /// `within`: only there (the clip of a partial redraw), else everywhere.
    void DrawRange(const RenderBatch& batch, const std::vector<SDL_Vertex>& vertices, int from, int to,
                   const SDL_Rect* within = nullptr);
    /// Makes (or finds) the texture of every tile the batch asks to be baked.
    void BakeTiles();
    /// One tile drawn into an opaque texture of its own; null when it cannot be.
    SDL_Texture* Bake(const BakedTile& tile);
    static void ToSdl(const RenderBatch& batch, std::vector<SDL_Vertex>& out);
    void FillBackground();
    /// The texture the kept image lives in, made for the viewport's size; null when it cannot be.
    SDL_Texture* KeptTexture();
    uint64_t FrameKey() const;

    SDL_Renderer* renderer_;
    TextCache text_;
    FrameBuilder builder_;
    RenderBatch batch_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_Texture*> pages_;
    uint64_t atlasVersion_ = 0;
    bool releaseAtlasPixels_ = false;
    Viewport viewport_;
    int drawCalls_ = 0;
    bool software_ = false;
    bool rectCopies_ = false;
    FrameReuse reuse_;
    bool reuseOn_ = false;
    int lastReused_ = 0;
    int lastDamaged_ = -1;
    bool shownWhole_ = false;
    struct Baked {
        BakedTile tile;
        uint64_t atlasVersion = 0;
        uint64_t stamp = 0;  ///< changes whenever the texture is baked again
        uint64_t lastUsed = 0;
        SDL_Texture* texture = nullptr;
    };
    std::vector<Baked> baked_;   ///< kept between frames while drawn
    std::vector<int> bakedNow_;  ///< this frame's: index into baked_ by the batch's baked-tile index
    RenderBatch bakeBatch_;
    std::vector<SDL_Vertex> bakeVertices_;
    uint64_t bakes_ = 0, frames_ = 0;  ///< the output holds the last frame's whole picture
    SDL_Texture* kept_ = nullptr;
    int keptWidth_ = 0, keptHeight_ = 0;
    uint32_t keptFormat_ = SDL_PIXELFORMAT_RGBA32;  ///< the kept image's: the output's own
    /// (page, x, y, width, height, flip) -> texture
    std::map<std::tuple<int, int, int, int, int, int>, SDL_Texture*> mirrored_;
};
