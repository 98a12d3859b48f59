#pragma once
// One frame's geometry: textured triangles in draw order, grouped into commands that share a
// texture and clip, so a back end issues one draw call per command. Positions are viewport pixels
// with the origin at the top-left (y down), as the back ends want them; callers pass screen points
// (origin bottom-left, y up) and the batch flips them.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

struct RenderVertex {
    float x = 0, y = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

/// A tile the back end bakes once: `sprite` tinted by `tint`, stretched over `width` x `height`
/// pixels, over the opaque `background`.
struct BakedTile {
    int sprite = -1;
    Color tint;
    Color background;
    int width = 0, height = 0;
    bool operator==(const BakedTile&) const = default;
};

struct RenderCommand {
    int texture = -1;  ///< back end's texture key
    int firstIndex = 0;
    int indexCount = 0;
    bool clipped = false;
    /// One axis-aligned, unflipped quad on its own (4 vertices, 6 indices), which a back end may draw
    /// as a rectangle copy instead of two triangles.
    bool rect = false;
    int clipX = 0, clipY = 0, clipWidth = 0, clipHeight = 0;  ///< viewport pixels, top-left origin
};

/// Texture coordinates of a sprite: (u0, v0) its top-left, (u1, v1) its bottom-right.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

class RenderBatch {
  public:
    /// Empties the batch (keeping its memory) for a viewport this many pixels tall. With a width,
    /// quads are clipped to the viewport (a margin of kClipMargin pixels): wholly outside ones are
    /// dropped, and huge ones reaching far off screen never reach the back end's rasteriser.
    void Begin(int viewportHeight, int viewportWidth = 0);
    static constexpr float kClipMargin = 4;
    /// Quads larger than this many pixels on a side are drawn as a grid of smaller ones (0: never).
    /// SDL's software rasteriser loses precision on big textured triangles (gaps, stray strips);
    /// the SDL back end sets this when it draws in software.
    float maxQuadExtent = 0;
    /// Axis-aligned, unflipped quads covering at least this many pixels become commands of their own
    /// marked `rect` (0: never). A software back end copies them far faster than it fills triangles.
    float minRectArea = 0;
    /// Polygons square to the screen whose texture runs a quarter turn (a sprite turned by 90 or 270
    /// degrees) become a fan around their centre. SDL's software renderer reads any axis-aligned pair
    /// of triangles as an unturned rectangle copy, which shows such a sprite unturned or mirrored (and,
    /// cut into cells, as misplaced pieces); the SDL back end sets this when it draws in software.
    bool quarterTurnFans = false;
    /// Leaves out what would draw nothing: a quad of an atlas page whose whole texture region is
    /// fully transparent, and, of a quad larger than this many pixels on a side, the cells of that
    /// size whose region is (0: only whole quads). See ClearRegions.
    float clearCell = 0;
    bool skipClear = false;
    /// Clip for what follows, in screen pixels (origin bottom-left); off draws everywhere.
    void SetClip(bool clipped, const Rect& screenClip = {});
    /// A quad: corners bottom-left, bottom-right, top-right, top-left in screen points.
    void Quad(int texture, const Vector2 corners[4], const UvRect& uv, Color color);
    /// Starts a triangle fan around `centre`; add its rim with FanPoint and close it with EndFan.
    void BeginFan(int texture, Vector2 centre, Vector2 centreUv, Color color);
    void FanPoint(Vector2 point, Vector2 uv);
    void EndFan();

    const std::vector<RenderVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<RenderCommand>& commands() const { return commands_; }

    /// Texture keys of baked tiles start here (below: atlas pages and text).
    static constexpr int kFirstBakedKey = 1 << 28;
    /// The texture key of a baked tile (one per distinct tile in the batch).
    int Baked(const BakedTile& tile);
    const std::vector<BakedTile>& bakedTiles() const { return baked_; }
    /// Set when an opaque baked layer covers the whole viewport: the background need not be filled.
    bool backgroundCovered = false;

  private:
    /// The command the next triangles join: the last one if texture and clip match, else a new one.
    RenderCommand& CommandFor(int texture);
    void AddVertex(Vector2 screen, Vector2 uv, Color color);
    /// One quad, clipped to the viewport when it reaches outside it.
    void ClippedQuad(int texture, const Vector2 corners[4], const Vector2 uvs[4], Color color);
    /// A quad as triangles (in cells no larger than maxQuadExtent), clipped to the viewport.
    void DrawnQuad(int texture, const Vector2 corners[4], const Vector2 uvs[4], Color color);
    /// A quad large enough and square to the screen for a rectangle command; false leaves it alone.
    bool RectQuad(int texture, const Vector2 corners[4], const Vector2 uvs[4], Color color);
    /// Clips a convex polygon (screen points with their texture coordinates) to the viewport and
    /// emits it as a fan; false when nothing is left.
    void ClippedPolygon(int texture, const Vector2* points, const Vector2* uvs, int count, Color color);
    /// Emits a convex polygon as triangles: a fan from its first corner, or from its centre when
    /// quarterTurnFans asks for one.
    void Polygon(int texture, const Vector2* points, const Vector2* uvs, int count, Color color);

    std::vector<RenderVertex> vertices_;
    std::vector<int> indices_;
    std::vector<RenderCommand> commands_;
    std::vector<BakedTile> baked_;
    float viewportHeight_ = 0;
    float viewportWidth_ = 0;  ///< 0: no clipping
    bool clipped_ = false;
    int clip_[4] = {0, 0, 0, 0};
    // Fan in progress.
    int fanCentre_ = -1, fanPoints_ = 0;
    Color fanColor_;
};
