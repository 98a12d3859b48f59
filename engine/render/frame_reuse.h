#pragma once
// Compose a frame from the last one: the longest run of drawing at the start of a frame that is the
// same as in the frames before it (a paused battle under its menu, a hangar where nothing moves) is
// kept as an image by the back end, which then copies that image and draws only what follows. The
// run ends at a whole polygon, so what is drawn afterwards is split exactly as a full redraw splits
// it and the picture stays the same.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/render_batch.h"

class FrameReuse {
  public:
    /// A number that changes whenever the pixels behind a texture key change.
    using TextureStamp = std::function<uint64_t(int texture)>;

    struct Plan {
        /// Index position up to which the kept image holds this frame's drawing (0: nothing kept;
        /// the frame is drawn in full).
        int keep = 0;
        /// The kept image must first be drawn afresh from this frame's indices [0, keep).
        bool refresh = false;
        /// The whole frame draws exactly what the previous one drew.
        bool sameAsLast = false;
        /// The kept image holds the whole previous frame and this one differs from it only inside
        /// `damage` (viewport pixels, top-left origin): redraw the whole batch clipped to it into
        /// the kept image, which then holds this frame.
        bool damaged = false;
        int damageX = 0, damageY = 0, damageWidth = 0, damageHeight = 0;
    };

    /// Decides for this frame's `batch`. `frameKey` stands for everything outside the batch that the
    /// picture depends on (the viewport's size, the background colour, the atlas). A run becomes the
    /// kept image once it has been the same for three frames in a row, so a frame that changes
    /// throughout never pays for an image it cannot reuse.
    /// A frame whose polygons stay the same but for where some of them are (a pulsing marker in a
    /// still hangar) is redrawn only where it changed, when that is at most half the viewport
    /// (`viewportWidth` x `viewportHeight`). With `wholeCopies`, a rectangle copy that reaches into
    /// the changed area widens it to take in the whole copy: a copy cut by a clip would sample its
    /// texture from another starting point.
    Plan Next(const RenderBatch& batch, uint64_t frameKey, const TextureStamp& stamp, int viewportWidth = 0,
              int viewportHeight = 0, bool wholeCopies = false);
    /// The back end lost the kept image (or drew the frame another way): nothing is kept.
    void Forget();

    /// Index position up to which `a` and `b` draw the same, at a whole polygon.
    struct Snapshot {
        std::vector<RenderVertex> vertices;
        std::vector<int> indices;
        std::vector<RenderCommand> commands;
        std::vector<uint64_t> stamps;  ///< per command: the stamp of its texture
        uint64_t frameKey = 0;
        bool valid = false;
    };
    static int CommonPrefix(const Snapshot& a, const Snapshot& b);
    /// Whether `a` and `b` draw the same polygons with the same textures and clips, wherever they are.
    static bool SameShape(const Snapshot& a, const Snapshot& b);

  private:
    void Capture(const RenderBatch& batch, uint64_t frameKey, const TextureStamp& stamp, Snapshot& into);

    Snapshot current_, previous_, kept_;
    int keptLength_ = 0;
    int previousRun_ = 0;         ///< the run shared by the previous frame and the one before it
    bool previousShape_ = false;  ///< the previous frame had the shape of the one before it
};
