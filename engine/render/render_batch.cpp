/*
 * Collects quads, polygons and fans into shared vertex and index lists, plus commands that each
 * cover a run of indices with one texture and one clip. Begin comes first, because vertices and
 * clips are flipped with the viewport height it stores. A quad flows from Quad, which drops or
 * cuts out clear parts and may take the RectQuad shortcut, through DrawnQuad, which splits it, and
 * ClippedQuad, which trims it, to Polygon, which writes the triangles. CommandFor decides whether
 * new triangles join the last command. A fan must run from BeginFan to EndFan with no other
 * drawing in between.
 */
#include "engine/render/render_batch.h"

#include <algorithm>
#include <cmath>

#include "engine/render/clear_regions.h"

namespace {
// Rounds to nearest, so 0.5 becomes 128.
uint8_t Channel(float v) {
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
}
}  // namespace

// A viewport width of 0 turns off the off-screen tests and the trimming in ClippedQuad and
// RectQuad.
void RenderBatch::Begin(int viewportHeight, int viewportWidth) {
    viewportWidth_ = static_cast<float>(viewportWidth);
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    // Keys handed out by Baked are positions in this list, so they hold only until the next Begin.
    baked_.clear();
    backgroundCovered = false;
    viewportHeight_ = static_cast<float>(viewportHeight);
    clipped_ = false;
    fanCentre_ = -1;
}

void RenderBatch::SetClip(bool clipped, const Rect& screenClip) {
    clipped_ = clipped;
    // The old box may stay in clip_, since CommandFor ignores it while clipping is off.
    if (!clipped) return;
    const int x0 = static_cast<int>(std::floor(screenClip.x));
    const int x1 = static_cast<int>(std::ceil(screenClip.x + screenClip.width));
    // The clip arrives with y up and is stored from the top down, rounded outwards so that partly
    // covered pixels stay in. With a viewport 100 high, y = 10.5 and height 20 give top =
    // floor(69.5) = 69 and bottom = ceil(89.5) = 90, a box 21 high.
    const int top = static_cast<int>(std::floor(viewportHeight_ - (screenClip.y + screenClip.height)));
    const int bottom = static_cast<int>(std::ceil(viewportHeight_ - screenClip.y));
    clip_[0] = x0;
    clip_[1] = top;
    // A negative size becomes an empty box instead of a negative width.
    clip_[2] = std::max(0, x1 - x0);
    clip_[3] = std::max(0, bottom - top);
}

// Equal tiles share one key, found by a linear search; the third distinct tile since Begin gets
// kFirstBakedKey + 2.
int RenderBatch::Baked(const BakedTile& tile) {
    for (std::size_t i = 0; i < baked_.size(); ++i)
        if (baked_[i] == tile) return kFirstBakedKey + static_cast<int>(i);
    baked_.push_back(tile);
    return kFirstBakedKey + static_cast<int>(baked_.size()) - 1;
}

// Returns the command that new indices should extend. Only the last one is considered, because
// joining an earlier one would change the drawing order. The reference is good until commands_
// next grows.
RenderCommand& RenderBatch::CommandFor(int texture) {
    if (!commands_.empty()) {
        RenderCommand& last = commands_.back();
        const bool sameClip = last.clipped == clipped_ &&
                              (!clipped_ || (last.clipX == clip_[0] && last.clipY == clip_[1] &&
                                             last.clipWidth == clip_[2] && last.clipHeight == clip_[3]));
        // A rect command must keep exactly its own six indices, so nothing may join it.
        if (last.texture == texture && sameClip && !last.rect) return last;
    }
    RenderCommand c;
    c.texture = texture;
    c.firstIndex = static_cast<int>(indices_.size());
    c.clipped = clipped_;
    if (clipped_) {
        c.clipX = clip_[0];
        c.clipY = clip_[1];
        c.clipWidth = clip_[2];
        c.clipHeight = clip_[3];
    }
    commands_.push_back(c);
    return commands_.back();
}

void RenderBatch::AddVertex(Vector2 screen, Vector2 uv, Color color) {
    RenderVertex v;
    v.x = screen.x;
    // Flips y from bottom-up to top-down: in a viewport 100 high, y = 30 becomes 70. Texture
    // coordinates pass through unchanged.
    v.y = viewportHeight_ - screen.y;
    v.r = Channel(color.r);
    v.g = Channel(color.g);
    v.b = Channel(color.b);
    v.a = Channel(color.a);
    v.u = uv.x;
    v.v = uv.y;
    vertices_.push_back(v);
}

void RenderBatch::Quad(int texture, const Vector2 corners[4], const UvRect& uv, Color color) {
    // Pairs the corners with the texture in the order bottom-left, bottom-right, top-right,
    // top-left as seen on an unturned sprite; v1 is the bottom edge.
    const Vector2 uvs[4] = {{uv.u0, uv.v1}, {uv.u1, uv.v1}, {uv.u1, uv.v0}, {uv.u0, uv.v0}};
    if (skipClear && ClearRegions::IsClear(texture, uv.u0, uv.v0, uv.u1, uv.v1))
        return;  // it would draw nothing
    // True means the quad is fully dealt with, even if nothing was drawn; false falls through to
    // the triangle path.
    if (minRectArea > 0 && RectQuad(texture, corners, uvs, color)) return;
    if (!skipClear) {
        DrawnQuad(texture, corners, uvs, color);
        return;
    }
    // Cut into cells only on the triangle path: a copied rectangle cut into smaller copies would
    // sample its texture from other starting points.
    const Vector2 alongU = corners[1] - corners[0], alongV = corners[3] - corners[0];
    // A side of 100 with clearCell 40 gives ceil(2.5) = 3 cells. The upper limit of 32 must match
    // the size of the clear array below.
    const int nu =
        clearCell > 0 ? std::clamp(static_cast<int>(std::ceil(alongU.Length() / clearCell)), 1, 32) : 1;
    const int nv =
        clearCell > 0 ? std::clamp(static_cast<int>(std::ceil(alongV.Length() / clearCell)), 1, 32) : 1;
    if (nu == 1 && nv == 1) {
        DrawnQuad(texture, corners, uvs, color);
        return;
    }
    const auto at = [](const Vector2* v, float a, float b) {
        // Uses corners 0, 1 and 3 only; the fourth is implied because the quad is a parallelogram.
        return v[0] + (v[1] - v[0]) * a + (v[3] - v[0]) * b;
    };
    bool clear[32][32];
    bool any = false;
    // All cells are tested before any is drawn, so a quad without clear cells can still go out
    // whole.
    for (int j = 0; j < nv; ++j)
        for (int i = 0; i < nu; ++i) {
            const Vector2 p = at(uvs, float(i) / nu, float(j) / nv),
                          q = at(uvs, float(i + 1) / nu, float(j + 1) / nv);
            clear[j][i] = ClearRegions::IsClear(texture, p.x, p.y, q.x, q.y);
            any = any || clear[j][i];
        }
    if (!any) {  // every part draws something: the quad as it is
        DrawnQuad(texture, corners, uvs, color);
        return;
    }
    for (int j = 0; j < nv; ++j)
        for (int i = 0; i < nu; ++i) {
            if (clear[j][i]) continue;
            const float a0 = float(i) / nu, a1 = float(i + 1) / nu, b0 = float(j) / nv,
                        b1 = float(j + 1) / nv;
            const Vector2 cell[4] = {at(corners, a0, b0), at(corners, a1, b0), at(corners, a1, b1),
                                     at(corners, a0, b1)};
            // Neighbouring cells compute their shared edge from the same fraction, so their
            // corners coincide and no seam opens.
            const Vector2 cellUv[4] = {at(uvs, a0, b0), at(uvs, a1, b0), at(uvs, a1, b1), at(uvs, a0, b1)};
            DrawnQuad(texture, cell, cellUv, color);
        }
}

void RenderBatch::DrawnQuad(int texture, const Vector2 corners[4], const Vector2 uvs[4], Color color) {
    if (maxQuadExtent > 0) {
        // A sprite is a parallelogram: split it along its own two edges into cells no larger than
        // maxQuadExtent, with positions and texture coordinates interpolated exactly.
        const Vector2 alongU = corners[1] - corners[0], alongV = corners[3] - corners[0];
        // A side of 300 with maxQuadExtent 128 gives ceil(2.34) = 3 cells of 100. The cap of 64
        // wins over the extent, so extremely long sides get larger cells.
        const int nu = std::clamp(static_cast<int>(std::ceil(alongU.Length() / maxQuadExtent)), 1, 64);
        const int nv = std::clamp(static_cast<int>(std::ceil(alongV.Length() / maxQuadExtent)), 1, 64);
        if (nu > 1 || nv > 1) {
            const auto at = [&](const Vector2* v, float a, float b) {
                return v[0] + (v[1] - v[0]) * a + (v[3] - v[0]) * b;
            };
            for (int j = 0; j < nv; ++j)
                for (int i = 0; i < nu; ++i) {
                    const float a0 = float(i) / nu, a1 = float(i + 1) / nu, b0 = float(j) / nv,
                                b1 = float(j + 1) / nv;
                    const Vector2 cell[4] = {at(corners, a0, b0), at(corners, a1, b0), at(corners, a1, b1),
                                             at(corners, a0, b1)};
                    const Vector2 cellUv[4] = {at(uvs, a0, b0), at(uvs, a1, b0), at(uvs, a1, b1),
                                               at(uvs, a0, b1)};
                    ClippedQuad(texture, cell, cellUv, color);
                }
            return;
        }
    }
    ClippedQuad(texture, corners, uvs, color);
}

void RenderBatch::ClippedQuad(int texture, const Vector2 corners[4], const Vector2 uvs[4], Color color) {
    if (viewportWidth_ > 0) {
        // The limits lie kClipMargin outside the viewport, so edges made by trimming fall beyond
        // the visible area.
        const float lo = -kClipMargin, hiX = viewportWidth_ + kClipMargin,
                    hiY = viewportHeight_ + kClipMargin;
        bool inside = true;
        float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
        for (int i = 0; i < 4; ++i) {
            const Vector2 c = corners[i];
            inside = inside && c.x >= lo && c.x <= hiX && c.y >= lo && c.y <= hiY;
            minX = std::min(minX, c.x);
            maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y);
            maxY = std::max(maxY, c.y);
        }
        // Compares bounding boxes only; a turned quad that passes here can still miss the screen
        // and is then dropped in ClippedPolygon.
        if (maxX < lo || minX > hiX || maxY < lo || minY > hiY) return;  // wholly off screen
        // Quads entirely within the limits skip the clipper and keep their four original corners.
        if (!inside) {
            ClippedPolygon(texture, corners, uvs, 4, color);
            return;
        }
    }
    Polygon(texture, corners, uvs, 4, color);
}

// Emits an upright quad as a command of its own marked rect. Returns false, with nothing added,
// when the quad must take the triangle path instead.
bool RenderBatch::RectQuad(int texture, const Vector2 corners[4], const Vector2 uvs[4], Color color) {
    constexpr float kSquare = 1e-3f;  // pixels: what still counts as square to the screen
    // Mirrored quads (a negative scale) count too: their corners run the other way along an axis.
    const float ax = corners[0].x, bx = corners[1].x, ay = corners[0].y, by = corners[3].y;
    if (std::abs(corners[1].y - ay) > kSquare || std::abs(corners[2].y - by) > kSquare ||
        std::abs(corners[2].x - bx) > kSquare || std::abs(corners[3].x - ax) > kSquare)
        return false;
    const float x0 = std::min(ax, bx), x1 = std::max(ax, bx), y0 = std::min(ay, by), y1 = std::max(ay, by);
    // Written as a negated test so that NaN coordinates are refused as well.
    if (!(x1 > x0 && y1 > y0) || (x1 - x0) * (y1 - y0) < minRectArea) return false;  // empty or small
    if (!(uvs[1].x > uvs[0].x && uvs[0].y > uvs[3].y)) return false;                 // texture flipped
    if (viewportWidth_ > 0) {
        // Wholly off screen: nothing. Reaching far outside: the clipped polygon keeps coordinates sane.
        const float lo = -kClipMargin, hiX = viewportWidth_ + kClipMargin,
                    hiY = viewportHeight_ + kClipMargin;
        if (x1 < lo || x0 > hiX || y1 < lo || y0 > hiY) return true;
        // For a viewport 800 wide, a quad reaching past -3200 or 3200 is left to the triangle
        // path.
        const float farX = 4 * viewportWidth_, farY = 4 * viewportHeight_;
        if (x0 < -farX || x1 > farX || y0 < -farY || y1 > farY) return false;
    }
    RenderCommand& command = CommandFor(texture);
    if (command.indexCount > 0) {  // joined a run: start a command of its own
        // Copied before the push, which may reallocate commands_ and leave the command reference
        // dangling; that is also why the result is fetched again through back().
        RenderCommand own = command;
        own.firstIndex = static_cast<int>(indices_.size());
        own.indexCount = 0;
        commands_.push_back(own);
    }
    RenderCommand& own = commands_.back();
    own.rect = true;
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) AddVertex(corners[i], uvs[i], color);
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    own.indexCount = 6;
    return true;
}

namespace {
struct ClipVertex {
    Vector2 p, uv;
};
// One Sutherland-Hodgman pass against the half-plane sign * (coord(axis) - limit) <= 0. A sprite is
// a parallelogram, so its texture coordinates are affine in position and interpolate exactly.
int ClipAgainst(const ClipVertex* in, int n, ClipVertex* out, int axis, float limit, float sign) {
    // Sign 1 keeps coordinates up to the limit, sign -1 those from the limit on. For an edge from
    // x = 90 to x = 130 against limit 100 with sign 1, da = -10 and db = 30, so t = 0.25 and the
    // new point lies at x = 100.
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const ClipVertex& a = in[i];
        const ClipVertex& b = in[(i + 1) % n];
        const float da = sign * ((axis == 0 ? a.p.x : a.p.y) - limit);
        const float db = sign * ((axis == 0 ? b.p.x : b.p.y) - limit);
        // Points exactly on the limit are kept. Such a point may also be produced as a crossing,
        // which merely adds a triangle without area.
        if (da <= 0) out[m++] = a;
        if ((da < 0) != (db < 0) && da != db) {
            const float t = da / (da - db);
            out[m++] = {a.p + (b.p - a.p) * t, a.uv + (b.uv - a.uv) * t};
        }
    }
    return m;
}
}  // namespace

void RenderBatch::ClippedPolygon(int texture, const Vector2* points, const Vector2* uvs, int count,
                                 Color color) {
    // A quad clipped by four edges has at most eight corners.
    ClipVertex a[12], b[12];
    for (int i = 0; i < count; ++i) a[i] = {points[i], uvs[i]};
    int n = count;
    const float lo = -kClipMargin, hiX = viewportWidth_ + kClipMargin, hiY = viewportHeight_ + kClipMargin;
    // The passes alternate between the two arrays, as input and output must differ; after four of
    // them the result is back in a.
    n = ClipAgainst(a, n, b, 0, lo, -1);
    n = ClipAgainst(b, n, a, 0, hiX, 1);
    n = ClipAgainst(a, n, b, 1, lo, -1);
    n = ClipAgainst(b, n, a, 1, hiY, 1);
    // Nothing with an area is left, for example when a turned quad passes a screen corner without
    // touching it.
    if (n < 3) return;
    Vector2 clippedPoints[12], clippedUvs[12];
    for (int i = 0; i < n; ++i) {
        clippedPoints[i] = a[i].p;
        clippedUvs[i] = a[i].uv;
    }
    Polygon(texture, clippedPoints, clippedUvs, n, color);
}

namespace {
/// Whether the texture runs a quarter turn from the screen over this polygon: moving along screen x
/// changes only v and moving along y only u. Only then is a polygon square to the screen drawn wrong
/// by a rasteriser that copies axis-aligned triangle pairs as unturned rectangles.
bool QuarterTurned(const Vector2* p, const Vector2* uv, int count) {
    // The affine map from screen to texture, from the corner pair that spans the largest triangle.
    int best = 1;
    float bestDet = 0;
    for (int i = 1; i + 1 < count; ++i) {
        const Vector2 e1 = p[i] - p[0], e2 = p[i + 1] - p[0];
        const float det = e1.x * e2.y - e1.y * e2.x;
        // The largest triangle gives the largest divisor below, which keeps rounding errors small
        // when some corners nearly coincide.
        if (std::abs(det) > std::abs(bestDet)) {
            bestDet = det;
            best = i;
        }
    }
    // Without area there is no map to solve for, and the divisions below would be by zero.
    if (bestDet == 0) return false;
    const Vector2 e1 = p[best] - p[0], e2 = p[best + 1] - p[0];
    const Vector2 t1 = uv[best] - uv[0], t2 = uv[best + 1] - uv[0];
    // Solves the two edge equations by Cramer's rule. Edges (10, 0) and (10, 10) with texture
    // steps (0, 0.5) and (0.5, 0.5) give duDx = 0, duDy = 0.05, dvDx = 0.05 and dvDy = 0: a
    // quarter turn.
    const float duDx = (t1.x * e2.y - t2.x * e1.y) / bestDet, duDy = (t2.x * e1.x - t1.x * e2.x) / bestDet;
    const float dvDx = (t1.y * e2.y - t2.y * e1.y) / bestDet, dvDy = (t2.y * e1.x - t1.y * e2.x) / bestDet;
    constexpr float kTurned = 1e-3f;  // what still counts as no change along an axis, relatively
    return std::abs(duDx) <= kTurned * std::abs(duDy) && std::abs(dvDy) <= kTurned * std::abs(dvDx);
}
}  // namespace

// Expects convex points in order around the outline, since both branches fan triangles across the
// inside. The command reference stays valid because only the vertex and index lists grow here.
void RenderBatch::Polygon(int texture, const Vector2* points, const Vector2* uvs, int count, Color color) {
    RenderCommand& command = CommandFor(texture);
    const int base = static_cast<int>(vertices_.size());
    if (quarterTurnFans && QuarterTurned(points, uvs, count)) {
        // An affine map sends the corners' mean to their texture coordinates' mean.
        Vector2 centre{0, 0}, centreUv{0, 0};
        for (int i = 0; i < count; ++i) {
            centre += points[i];
            centreUv += uvs[i];
        }
        // Triangles around a centre point no longer form the two-triangle pair that QuarterTurned
        // guards against. A quad then costs 5 vertices and 12 indices instead of 4 and 6.
        AddVertex(centre * (1.0f / count), centreUv * (1.0f / count), color);
        for (int i = 0; i < count; ++i) AddVertex(points[i], uvs[i], color);
        for (int i = 0; i < count; ++i) {
            indices_.push_back(base);
            indices_.push_back(base + 1 + i);
            // The modulo closes the ring: the last triangle returns to the first corner.
            indices_.push_back(base + 1 + (i + 1) % count);
        }
        command.indexCount += 3 * count;
        return;
    }
    for (int i = 0; i < count; ++i) AddVertex(points[i], uvs[i], color);
    // Four points give the triangles 0-1-2 and 0-2-3.
    for (int i = 1; i + 1 < count; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
        command.indexCount += 3;
    }
}

// Stores the centre and makes sure a fitting command is last, because FanPoint extends
// commands_.back(). Fan points bypass the splitting and trimming that quads go through.
void RenderBatch::BeginFan(int texture, Vector2 centre, Vector2 centreUv, Color color) {
    CommandFor(texture);
    fanCentre_ = static_cast<int>(vertices_.size());
    fanPoints_ = 0;
    fanColor_ = color;
    AddVertex(centre, centreUv, color);
}

void RenderBatch::FanPoint(Vector2 point, Vector2 uv) {
    // Without an open fan there is no centre to connect to, so the point is ignored.
    if (fanCentre_ < 0) return;
    AddVertex(point, uv, fanColor_);
    // The first point only sets an edge; each later one adds the triangle of centre, previous
    // point and itself. Five points make four triangles, so a full circle must repeat its first
    // point at the end.
    if (++fanPoints_ < 2) return;
    const int last = static_cast<int>(vertices_.size()) - 1;
    indices_.push_back(fanCentre_);
    indices_.push_back(last - 1);
    indices_.push_back(last);
    commands_.back().indexCount += 3;
}

void RenderBatch::EndFan() {
    // Triangles were written as the points came in, so closing only makes further FanPoint calls
    // do nothing.
    fanCentre_ = -1;
}
