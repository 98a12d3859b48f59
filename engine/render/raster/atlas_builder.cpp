/*
 * Gathers named images with their pivots, then packs them into padded cells on one or more pages
 * and works out texture coordinates for each. An image's id is its index in the entry list, and
 * the finished sprite list keeps that index whatever order the packing takes. Sizes are checked as
 * images are added, so packing can count on each one fitting an empty page. Building is const and
 * leaves the entries as they were.
 */
#include "engine/render/raster/atlas_builder.h"

#include <algorithm>
#include <numeric>

#include "engine/core/log.h"
#include "engine/render/raster/skyline_packer.h"

namespace {
constexpr int kMinPageSize = 16;

int RoundUpToPowerOfTwo(int v) {
    int p = 1;
    while (p < v) p *= 2;
    return p;
}
}  // namespace

AtlasBuilder::AtlasBuilder(AtlasOptions options_) : options(options_) {
    int size = std::clamp(options.maxPageSize, kMinPageSize, PixelImage::kMaxSide);
    if (size != options.maxPageSize)
        LogWarning("AtlasBuilder: page size {} out of range; using {}", options.maxPageSize, size);
    options.maxPageSize = size;
    // Clamped after the page size, since its bound depends on it. At a quarter page at most, two
    // paddings leave at least half the side for a sprite: a 16 pixel page allows padding 4 and
    // sprites up to 8.
    int padding = std::clamp(options.padding, 0, size / 4);
    if (padding != options.padding)
        LogWarning("AtlasBuilder: padding {} out of range; using {}", options.padding, padding);
    options.padding = padding;
    options.colorBleedPasses = std::max(options.colorBleedPasses, 0);
}

int AtlasBuilder::Add(std::string name, PixelImage image, Vector2 pivot) {
    if (name.empty()) {
        LogWarning("AtlasBuilder: a sprite needs a name");
        return -1;
    }
    if (idsByName.count(name) != 0) {
        LogWarning("AtlasBuilder: sprite '{}' added twice; the first one is kept", name);
        return -1;
    }
    int limit = options.maxPageSize - 2 * options.padding;
    if (image.Empty() || image.Width() > limit || image.Height() > limit) {
        LogWarning("AtlasBuilder: sprite '{}' is {}x{}; it must be 1..{} pixels a side", name, image.Width(),
                   image.Height(), limit);
        return -1;
    }
    int id = Count();
    // The map copies the name here, before the next line moves it into the entry.
    idsByName.emplace(name, id);
    entries.push_back({std::move(name), std::move(image), pivot});
    return id;
}

// An id out of range is ignored, including the -1 of a refused Add or a failed Find.
void AtlasBuilder::SetPivot(int id, Vector2 pivot) {
    if (id >= 0 && id < Count()) entries[static_cast<size_t>(id)].pivot = pivot;
}

int AtlasBuilder::Find(std::string_view name) const {
    auto it = idsByName.find(name);
    return it == idsByName.end() ? -1 : it->second;
}

SpriteAtlas AtlasBuilder::Build() const {
    const int pad = options.padding;
    std::vector<int> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first packs a skyline tightly; the id makes ties deterministic. The first sprite added
    // goes first of all, at the page's origin: it is the solid white that plain rectangles stretch
    // over the whole screen, and small texture coordinates keep software rasterisers exact there.
    std::sort(order.begin() + (order.empty() ? 0 : 1), order.end(), [&](int a, int b) {
        const PixelImage& ia = entries[static_cast<size_t>(a)].image;
        const PixelImage& ib = entries[static_cast<size_t>(b)].image;
        if (ia.Height() != ib.Height()) return ia.Height() > ib.Height();
        if (ia.Width() != ib.Width()) return ia.Width() > ib.Width();
        return a < b;
    });

    std::vector<SkylinePacker> packers;
    std::vector<SpriteInfo> sprites(entries.size());
    for (int id : order) {
        const Entry& entry = entries[static_cast<size_t>(id)];
        int cellWidth = entry.image.Width() + 2 * pad, cellHeight = entry.image.Height() + 2 * pad;
        std::optional<PixelRect> cell;
        size_t page = 0;
        // Takes the first page with room. The increment also runs after a successful insert, so
        // `page` ends one past the page used: a fit in page 0 leaves it at 1. The new-page branch
        // keeps to the same convention, hence `page - 1` below.
        for (; page < packers.size() && !cell; ++page) cell = packers[page].Insert(cellWidth, cellHeight);
        if (!cell) {
            packers.emplace_back(options.maxPageSize, options.maxPageSize);
            page = packers.size();
            cell = packers.back().Insert(cellWidth, cellHeight);  // fits: Add checked the size
        }
        SpriteInfo& info = sprites[static_cast<size_t>(id)];
        info.name = entry.name;
        info.page = static_cast<int>(page - 1);
        info.rect = {cell->x + pad, cell->y + pad, entry.image.Width(), entry.image.Height()};
        info.pivot = entry.pivot;
    }

    std::vector<PixelImage> pages;
    for (const SkylinePacker& packer : packers) {
        int w = packer.UsedWidth(), h = packer.UsedHeight();
        if (options.powerOfTwoPages) {
            // The cap wins over the rounding: 600 used pixels round up to 1024, but a maximum of
            // 1000 gives a page of 1000.
            w = std::min(RoundUpToPowerOfTwo(w), options.maxPageSize);
            h = std::min(RoundUpToPowerOfTwo(h), options.maxPageSize);
        }
        pages.emplace_back(w, h);
    }
    for (size_t id = 0; id < entries.size(); ++id) {
        SpriteInfo& info = sprites[id];
        PixelImage& page = pages[static_cast<size_t>(info.page)];
        if (options.colorBleedPasses > 0) {
            // Bleeds a copy, so the stored image stays as it was added.
            PixelImage bled = entries[id].image;
            bled.BleedColorIntoTransparent(options.colorBleedPasses);
            Blit(bled, page, info.rect);
        } else {
            Blit(entries[id].image, page, info.rect);
        }
        // Divides by the trimmed page's size, not the packer's, so this has to wait until the
        // pages exist.
        float pw = static_cast<float>(page.Width()), ph = static_cast<float>(page.Height());
        info.u0 = info.rect.x / pw;
        info.v0 = info.rect.y / ph;
        info.u1 = info.rect.Right() / pw;
        info.v1 = info.rect.Bottom() / ph;
    }
    return SpriteAtlas(std::move(sprites), std::move(pages));
}

void AtlasBuilder::Blit(const PixelImage& sprite, PixelImage& page, PixelRect rect) const {
    page.CopyFrom(sprite, {0, 0, sprite.Width(), sprite.Height()}, rect.x, rect.y);
    const int pad = options.padding;
    const int right = sprite.Width() - 1, bottom = sprite.Height() - 1;
    // Every padding pixel takes the colour of the nearest sprite pixel (corners take the corner pixel).
    for (int y = -pad; y <= bottom + pad; ++y) {
        int sy = std::clamp(y, 0, bottom);
        for (int x = -pad; x <= right + pad; ++x) {
            if (x >= 0 && x <= right && y >= 0 && y <= bottom) {
                // The loop's increment then moves on to the right padding: with a width of 4 and
                // padding 2, x runs -2, -1, 0, then 4, 5.
                x = right;  // skip the interior, already copied
                continue;
            }
            page.SetPixel(rect.x + x, rect.y + y, sprite.GetPixel(std::clamp(x, 0, right), sy));
        }
    }
}
