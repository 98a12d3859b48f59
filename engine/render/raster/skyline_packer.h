#pragma once
// Places rectangles on one page by the skyline method: the page's filled profile is kept as a list of
// horizontal segments, and each rectangle goes where its top edge ends up lowest (y grows downwards
// from the page's top), ties broken by the leftmost spot. Same input order, same placement.
#include <optional>
#include <vector>

#include "engine/render/raster/pixel_image.h"

class SkylinePacker {
  public:
    SkylinePacker(int width, int height);

    /// Reserves a width x height area; nothing when it does not fit.
    std::optional<PixelRect> Insert(int width, int height);
    /// The smallest box from the page's top-left that holds everything placed so far.
    int UsedWidth() const { return usedWidth; }
    int UsedHeight() const { return usedHeight; }

  private:
    struct Segment {
        int x = 0, y = 0, width = 0;  // y: the filled depth below the page top along [x, x + width)
    };

    /// The depth a rectangle of `width` placed at segment `index`'s left end would rest at, or -1.
    int RestingDepth(size_t index, int width) const;
    void Place(size_t index, PixelRect rect);

    int pageWidth, pageHeight;
    std::vector<Segment> skyline;
    int usedWidth = 0, usedHeight = 0;
};
