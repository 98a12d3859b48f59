#pragma once
// Turns the world and the canvases into one RenderBatch, in draw order: world sprites and particles
// by sorting order then creation, then labels that live in the world (no Canvas above them), then the
// canvases' items from UiDrawList. Atlas page i is texture key i; text textures get their keys from
// the text source. Reuses its buffers: no allocation per frame once they have grown.
#include <cstdint>

#include <vector>
#include "engine/core/math.h"

#include "engine/render/render_batch.h"
#include "engine/ui/ui_draw_list.h"

class Label;
class SpriteRenderer;
class ParticleSystem;
struct SpriteInfo;

/// A label rendered to a texture: white text (colour is applied per vertex), `width` x `height` pixels.
struct TextImage {
    int texture = -1;  ///< -1: nothing to draw (empty text or no font)
    int width = 0, height = 0;
};

class ITextSource {
  public:
    virtual ~ITextSource() = default;
    /// The label's text at `pixelSize`, rendered (or taken from the cache) for this frame.
    virtual TextImage Prepare(const Label& label, int pixelSize) = 0;
};

class FrameBuilder {
  public:
    /// Fills `batch` for the current Screen size. `text` may be null (no text drawn).
    void Build(RenderBatch& batch, ITextSource* text, bool includeUi = true);
    /// Adds just the UI items (also used by tests with hand-made items).
    void AddUiItems(RenderBatch& batch, const std::vector<UiDrawItem>& items, ITextSource* text);

  private:
    struct WorldEntry {
        int order;
        uint64_t serial;
        const SpriteRenderer* sprite;
        const ParticleSystem* particles;
        // A sprite's world placement, worked out once while culling.
        Vector2 position;
        Vector2 scale;
        float rotation;
    };

    void AddWorld(RenderBatch& batch, ITextSource* text);
    /// The sprite's world placement when any of it can reach the view; false when it is wholly off
    /// screen (it is then left out before sorting).
    bool Place(const SpriteRenderer& r, WorldEntry& entry) const;
    void AddSprite(RenderBatch& batch, const WorldEntry& entry, bool first);
    /// A baked backdrop: its tiles from one opaque tile baked at their size on screen. False when the
    /// sprite cannot be drawn that way (turned, mirrored, or tiles too large to bake).
    bool AddBakedTiles(RenderBatch& batch, const SpriteRenderer& r, Vector2 scale, Vector2 position,
                       Vector2 pivot, bool first);
    /// A tiled sprite: one quad per tile on screen.
    void AddTiles(RenderBatch& batch, const SpriteRenderer& r, const SpriteInfo& info, Vector2 scale,
                  Vector2 position, float c, float s, Vector2 pivot, Color color);
    void AddParticles(RenderBatch& batch, const ParticleSystem& system);
    void AddImage(RenderBatch& batch, const UiDrawItem& item);
    /// A nine-slice image: up to nine quads, the corners unstretched.
    void AddSlicedImage(RenderBatch& batch, const UiDrawItem& item, const SpriteInfo& info);
    void AddUiLabel(RenderBatch& batch, const UiDrawItem& item, ITextSource& text);
    /// Text laid out from `origin` (its bottom-left corner) along unit axes, scaled by `scale`.
    void AddText(RenderBatch& batch, const TextImage& image, Vector2 origin, Vector2 xAxis, Vector2 yAxis,
                 float scale, Color color);
    Vector2 WorldToScreen(Vector2 world) const;

    std::vector<WorldEntry> world_;
    std::vector<UiDrawItem> ui_;
    // Camera mapping of this frame.
    Vector2 cameraCentre_;
    float pixelsPerUnit_ = 1;
    Vector2 screenCentre_;
    Color background_;
};
