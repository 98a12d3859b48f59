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

FrameReuse::Plan FrameReuse::Next(const RenderBatch& batch, uint64_t frameKey, const TextureStamp& stamp) {
    Capture(batch, frameKey, stamp, current_);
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
    plan.sameAsLast = run == static_cast<int>(current_.indices.size()) &&
                      previous_.indices.size() == current_.indices.size() &&
                      previous_.commands.size() == current_.commands.size();
    std::swap(previous_, current_);
    previousRun_ = run;
    return plan;
}

void FrameReuse::Forget() {
    kept_.valid = false;
    keptLength_ = 0;
}
