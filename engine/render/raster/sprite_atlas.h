#pragma once
// The packed art: atlas pages and where each named sprite lies on them. Built once at start-up by
// AtlasBuilder; the renderer uploads the pages and the game looks sprites up by name.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/raster/pixel_image.h"

struct SpriteInfo {
    std::string name;
    int page = -1;  ///< index into SpriteAtlas::Pages(); -1 for the placeholder of an unknown id
    /// The sprite's own pixels on its page (padding excluded); y grows downwards from the page's top row.
    PixelRect rect;
    /// The same rectangle in texture coordinates: u0 = rect.x / page width, v0 the top edge.
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    /// The point the sprite is placed and turned about, as a fraction of its size from its bottom-left
    /// corner, y up: (0.5, 0.5) is the centre, (0.5, 0) the middle of the bottom edge.
    Vector2 pivot{0.5f, 0.5f};

    /// Size in pixels.
    Vector2 Size() const { return {static_cast<float>(rect.width), static_cast<float>(rect.height)}; }
};

class SpriteAtlas {
  public:
    SpriteAtlas() = default;
    /// Sprite ids are positions in `sprites`; names must be unique (a repeated name keeps its first id).
    SpriteAtlas(std::vector<SpriteInfo> sprites, std::vector<PixelImage> pages);

    /// The sprite's id, or -1 when there is none of that name.
    int Find(std::string_view name) const;
    /// An unknown id gives an empty placeholder (page -1) rather than undefined behaviour.
    const SpriteInfo& Info(int id) const;
    int SpriteCount() const { return static_cast<int>(sprites.size()); }

    int PageCount() const { return static_cast<int>(pages.size()); }
    const std::vector<PixelImage>& Pages() const { return pages; }
    const PixelImage& Page(int index) const;
    /// Empties every page (their count stays, each 0 x 0), keeping the sprites' places.
    void ReleasePixels();

  private:
    std::vector<SpriteInfo> sprites;
    std::vector<PixelImage> pages;
    std::map<std::string, int, std::less<>> idsByName;
};
