#pragma once
// Collects named images and packs them into atlas pages.
//
// Each sprite gets a border of `padding` pixels that repeats its outermost pixels (edge extrusion), so
// linear filtering at a sprite's edge samples its own colour, never a neighbour's. Sprites are packed
// tallest first (then widest, then in the order added) with a skyline packer, onto the first page with
// room; the output depends only on what was added.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/raster/pixel_image.h"
#include "engine/render/raster/sprite_atlas.h"

struct AtlasOptions {
    /// Largest page side; 2048 is safe on every phone GPU we target. Clamped to 16..16384.
    int maxPageSize = 2048;
    /// Extruded border around each sprite, pixels; sprites end up at least twice this apart.
    int padding = 2;
    /// Pages are trimmed to what they use; round their sides up to powers of two (older GPUs want it).
    bool powerOfTwoPages = true;
    /// Fully transparent pixels take their neighbours' colour (see PixelImage::BleedColorIntoTransparent).
    int colorBleedPasses = 2;
};

class AtlasBuilder {
  public:
    explicit AtlasBuilder(AtlasOptions options = {});

    /// Adds a sprite and returns its id (the same id in the built atlas), or -1 (logged) when the name
    /// is taken or empty, or the image is empty or cannot fit a page with its padding.
    int Add(std::string name, PixelImage image, Vector2 pivot = {0.5f, 0.5f});
    /// Changes a sprite's pivot; unknown ids are ignored.
    void SetPivot(int id, Vector2 pivot);
    /// The id added under `name`, or -1.
    int Find(std::string_view name) const;
    int Count() const { return static_cast<int>(entries.size()); }

    /// Packs the sprites, tallest first, except that the first one added sits at the first page's
    /// origin (the solid white that plain rectangles sample).
    SpriteAtlas Build() const;

  private:
    struct Entry {
        std::string name;
        PixelImage image;
        Vector2 pivot;
    };

    /// Copies a sprite onto its page at `rect` and repeats its edge pixels into the padding around it.
    void Blit(const PixelImage& sprite, PixelImage& page, PixelRect rect) const;

    AtlasOptions options;
    std::vector<Entry> entries;
    std::map<std::string, int, std::less<>> idsByName;
};
