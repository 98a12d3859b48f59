#include "engine/render/frame_reuse.h"

#include <algorithm>
#include <cstring>

namespace {
bool SameVertex(const RenderVertex& a, const RenderVertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.r == b.r && a.g == b.g && a.b == b.b &&
           a.a == b.a;
}

bool SameState(const RenderCommand& a, const RenderCommand& b) {
    return a.texture == b.texture && a.firstIndex == b.firstIndex && a.rect == b.rect &&
           a.clipped == b.clipped &&
           (!a.clipped || (a.clipX == b.clipX && a.clipY == b.clipY && a.clipWidth == b.clipWidth &&
                           a.clipHeight == b.clipHeight));
}
}  // namespace

int FrameReuse::CommonPrefix(const Snapshot& a, const Snapshot& b) {
    if (!a.valid || !b.valid || a.frameKey != b.frameKey) return 0;
    int polygonStart = 0;  // where the polygon of the triangle being compared starts
    int highest = -1;  // the highest vertex index met so far: a triangle starting above it opens a polygon
    const std::size_t commands = std::min(a.commands.size(), b.commands.size());
    for (std::size_t c = 0; c < commands; ++c) {
        const RenderCommand& ca = a.commands[c];
        const RenderCommand& cb = b.commands[c];
        if (!SameState(ca, cb) || a.stamps[c] != b.stamps[c]) return ca.firstIndex;
        const int count = std::min(ca.indexCount, cb.indexCount);
        for (int t = 0; t < count; t += 3) {
            const int at = ca.firstIndex + t;
            if (a.indices[at] > highest) polygonStart = at;
            for (int k = 0; k < 3; ++k) {
                const int ia = a.indices[at + k], ib = b.indices[at + k];
                if (ia != ib || !SameVertex(a.vertices[ia], b.vertices[ib])) return polygonStart;
                highest = std::max(highest, ia);
            }
        }
        if (ca.indexCount != cb.indexCount) {
            // One of them goes on in this command: the run ends here only if what follows opens a
            // polygon of its own, not if it finishes the last one.
            const Snapshot& longer = ca.indexCount > cb.indexCount ? a : b;
            const int next = ca.firstIndex + count;
            return longer.indices[next] > highest ? next : polygonStart;
        }
        polygonStart = ca.firstIndex + count;
    }
    return polygonStart;
}

bool FrameReuse::SameShape(const Snapshot& a, const Snapshot& b) {
    if (!a.valid || !b.valid || a.frameKey != b.frameKey || a.commands.size() != b.commands.size() ||
        a.indices != b.indices || a.vertices.size() != b.vertices.size())
        return false;
    for (std::size_t c = 0; c < a.commands.size(); ++c)
        if (!SameState(a.commands[c], b.commands[c]) || a.commands[c].indexCount != b.commands[c].indexCount)
            return false;
    return true;
}

namespace {
struct Box {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    bool empty() const { return x1 < x0; }
    void Add(const RenderVertex& v) {
        x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
    }
    void Add(const Box& b) {
        if (b.empty()) return;
        x0 = std::min(x0, b.x0), y0 = std::min(y0, b.y0), x1 = std::max(x1, b.x1), y1 = std::max(y1, b.y1);
    }
    bool Meets(const Box& b) const {
        return !empty() && !b.empty() && b.x0 <= x1 && x0 <= b.x1 && b.y0 <= y1 && y0 <= b.y1;
    }
    bool Holds(const Box& b) const { return b.x0 >= x0 && b.x1 <= x1 && b.y0 >= y0 && b.y1 <= y1; }
};

/// Where `a` and `b`, of the same shape, draw differently: every triangle that moved or changed
/// colour, where it was and where it is.
Box Damage(const FrameReuse::Snapshot& a, const FrameReuse::Snapshot& b) {
    Box damage;
    for (std::size_t c = 0; c < a.commands.size(); ++c) {
        const RenderCommand& command = a.commands[c];
        const bool restamped = a.stamps[c] != b.stamps[c];
        for (int t = command.firstIndex; t < command.firstIndex + command.indexCount; t += 3) {
            bool same = !restamped;
            for (int k = 0; k < 3 && same; ++k)
                same = SameVertex(a.vertices[a.indices[t + k]], b.vertices[b.indices[t + k]]);
            if (same) continue;
            for (int k = 0; k < 3; ++k) {
                damage.Add(a.vertices[a.indices[t + k]]);
                damage.Add(b.vertices[b.indices[t + k]]);
            }
        }
    }
    return damage;
}

/// The screen box of a rectangle copy's quad.
Box CopyBox(const FrameReuse::Snapshot& s, const RenderCommand& command) {
    Box box;
    for (int k = 0; k < command.indexCount; ++k) box.Add(s.vertices[s.indices[command.firstIndex + k]]);
    return box;
}

/// Where `a` and `b` (of the same shape) differ, as whole pixels {x, y, width, height} within the
/// viewport, when it is something and at most half of it.
bool SmallDamage(const FrameReuse::Snapshot& a, const FrameReuse::Snapshot& b, int width, int height,
                 bool wholeCopies, int out[4]) {
    if (width <= 0 || height <= 0) return false;
    Box damage = Damage(a, b);
    if (damage.empty()) return false;
    // Rounded out a pixel beyond, for the rasteriser's and the filter's reach.
    damage = {std::floor(damage.x0) - 1, std::floor(damage.y0) - 1, std::ceil(damage.x1) + 1,
              std::ceil(damage.y1) + 1};
    for (bool widened = wholeCopies; widened;) {
        widened = false;
        for (const FrameReuse::Snapshot* s : {&a, &b})
            for (const RenderCommand& command : s->commands) {
                if (!command.rect) continue;
                const Box copy = CopyBox(*s, command);
                if (damage.Meets(copy) && !damage.Holds(copy)) {
                    damage.Add(Box{std::floor(copy.x0) - 1, std::floor(copy.y0) - 1, std::ceil(copy.x1) + 1,
                                   std::ceil(copy.y1) + 1});
                    widened = true;
                }
            }
    }
    const float x0 = std::max(damage.x0, 0.0f), y0 = std::max(damage.y0, 0.0f);
    const float x1 = std::min(damage.x1, float(width)), y1 = std::min(damage.y1, float(height));
    if (x1 <= x0 || y1 <= y0 || (x1 - x0) * (y1 - y0) > 0.5f * float(width) * float(height)) return false;
    out[0] = static_cast<int>(x0), out[1] = static_cast<int>(y0);
    out[2] = static_cast<int>(x1 - x0), out[3] = static_cast<int>(y1 - y0);
    return true;
}

}  // namespace

void FrameReuse::Capture(const RenderBatch& batch, uint64_t frameKey, const TextureStamp& stamp,
                         Snapshot& into) {
    into.vertices.assign(batch.vertices().begin(), batch.vertices().end());
    into.indices.assign(batch.indices().begin(), batch.indices().end());
    into.commands.assign(batch.commands().begin(), batch.commands().end());
    into.stamps.resize(into.commands.size());
    for (std::size_t c = 0; c < into.commands.size(); ++c)
        into.stamps[c] = stamp ? stamp(into.commands[c].texture) : 0;
    into.frameKey = frameKey;
    into.valid = true;
}

FrameReuse::Plan FrameReuse::Next(const RenderBatch& batch, uint64_t frameKey, const TextureStamp& stamp,
                                  int viewportWidth, int viewportHeight, bool wholeCopies) {
    Capture(batch, frameKey, stamp, current_);
    const int total = static_cast<int>(current_.indices.size());
    const bool shape = SameShape(previous_, current_);
    // The kept image holds the whole previous frame and this one has its shape: redraw what changed.
    int area[4];
    if (keptLength_ == total && total > 0 && SameShape(kept_, current_) &&
        SmallDamage(kept_, current_, viewportWidth, viewportHeight, wholeCopies, area)) {
        Plan plan;
        plan.keep = total;
        plan.damaged = true;
        plan.damageX = area[0], plan.damageY = area[1], plan.damageWidth = area[2],
        plan.damageHeight = area[3];
        kept_ = current_;
        std::swap(previous_, current_);
        previousRun_ = 0;
        previousShape_ = shape;
        return plan;
    }
    const int run = CommonPrefix(previous_, current_);
    const int stable = std::min(run, previousRun_);
    const int reusable = kept_.valid && CommonPrefix(kept_, current_) >= keptLength_ ? keptLength_ : 0;
    Plan plan;
    if (stable > reusable) {
        kept_ = current_;
        keptLength_ = stable;
        plan.keep = stable;
        plan.refresh = true;
    } else if (reusable > 0) {
        plan.keep = reusable;
    }
    // The same shape three frames running while a little of it moves: keep the whole frame, so the
    // next ones can redraw only what changes.
    if (shape && previousShape_ && plan.keep < total && total > 0 &&
        SmallDamage(previous_, current_, viewportWidth, viewportHeight, wholeCopies, area)) {
        kept_ = current_;
        keptLength_ = total;
        plan.keep = total;
        plan.refresh = true;
    }
    plan.sameAsLast = run == static_cast<int>(current_.indices.size()) &&
                      previous_.indices.size() == current_.indices.size() &&
                      previous_.commands.size() == current_.commands.size();
    std::swap(previous_, current_);
    previousRun_ = run;
    previousShape_ = shape;
    return plan;
}

void FrameReuse::Forget() {
    kept_.valid = false;
    keptLength_ = 0;
}
