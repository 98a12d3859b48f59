/*
 * Answers whether a rectangle of an atlas page is wholly transparent without scanning its pixels
 * each time. Build turns a page's alpha into a summed-area table, from which IsClear needs four
 * entries. Both public functions go through Synced, which drops the tables when the library's
 * version changes, and BlocksOf, which builds a page's table on first use. The tables live in one
 * static state without locking.
 */
#include "engine/render/clear_regions.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_library.h"

namespace {
constexpr int kBlock = 8;

/// Per page: a summed-area table of blocks holding any texel that is not fully transparent.
struct PageBlocks {
    bool built = false;
    int width = 0, height = 0;  ///< the page's, in texels
    int columns = 0, rows = 0;
    std::vector<uint32_t> sums;                           ///< (columns + 1) x (rows + 1)
    // An entry counts the used blocks before its column and row, so four of them give the count
    // inside. Unsigned wrap-around in the intermediate steps cancels out.
    uint32_t Sum(int c0, int r0, int c1, int r1) const {  // blocks [c0, c1) x [r0, r1)
        const auto at = [&](int c, int r) { return sums[static_cast<std::size_t>(r) * (columns + 1) + c]; };
        return at(c1, r1) - at(c0, r1) - at(c1, r0) + at(c0, r0);
    }
};

struct State {
    uint64_t version = ~uint64_t{0};
    std::vector<PageBlocks> pages;
};
State& Current() {
    static State state;
    return state;
}

void Build(const PixelImage& image, PageBlocks& blocks) {
    blocks.built = true;
    blocks.width = image.Width();
    blocks.height = image.Height();
    // Rounded up: a page 20 texels wide gets 3 columns, the last covering only 4 texels.
    blocks.columns = (image.Width() + kBlock - 1) / kBlock;
    blocks.rows = (image.Height() + kBlock - 1) / kBlock;
    std::vector<uint8_t> used(static_cast<std::size_t>(blocks.columns) * blocks.rows, 0);
    const uint8_t* data = image.Data().data();
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (data[(static_cast<std::size_t>(y) * image.Width() + x) * 4 + 3] != 0)
                used[static_cast<std::size_t>(y / kBlock) * blocks.columns + x / kBlock] = 1;
    // Row 0 and column 0 stay zero, so neither the recurrence nor Sum needs an edge case.
    blocks.sums.assign(static_cast<std::size_t>(blocks.columns + 1) * (blocks.rows + 1), 0);
    for (int r = 0; r < blocks.rows; ++r)
        for (int c = 0; c < blocks.columns; ++c)
            blocks.sums[static_cast<std::size_t>(r + 1) * (blocks.columns + 1) + c + 1] =
                used[static_cast<std::size_t>(r) * blocks.columns + c] +
                blocks.sums[static_cast<std::size_t>(r) * (blocks.columns + 1) + c + 1] +
                blocks.sums[static_cast<std::size_t>(r + 1) * (blocks.columns + 1) + c] -
                blocks.sums[static_cast<std::size_t>(r) * (blocks.columns + 1) + c];
}

State& Synced() {
    State& state = Current();
    if (state.version != SpriteLibrary::Version()) {
        state.version = SpriteLibrary::Version();
        state.pages.assign(SpriteLibrary::Atlas().Pages().size(), {});
    }
    return state;
}

PageBlocks& BlocksOf(State& state, int page) {
    PageBlocks& blocks = state.pages[static_cast<std::size_t>(page)];
    if (!blocks.built) Build(SpriteLibrary::Atlas().Pages()[static_cast<std::size_t>(page)], blocks);
    return blocks;
}
}  // namespace

namespace ClearRegions {

void Prepare() {
    State& state = Synced();
    for (int page = 0; page < static_cast<int>(state.pages.size()); ++page) BlocksOf(state, page);
}

bool IsClear(int page, float u0, float v0, float u1, float v1) {
    State& state = Synced();
    if (page < 0 || page >= static_cast<int>(state.pages.size())) return false;
    if (!std::isfinite(u0) || !std::isfinite(v0) || !std::isfinite(u1) || !std::isfinite(v1)) return false;
    const PageBlocks& blocks = BlocksOf(state, page);
    // The texels a filtered sample anywhere in the region can read, one texel beyond its edges.
    const auto texel = [](float t, int size, bool upper) {
        const float v = t * static_cast<float>(size);
        return static_cast<int>(std::clamp(upper ? std::ceil(v) + 1 : std::floor(v) - 1, 0.0f, float(size)));
    };
    // On a page 64 wide, u from 0.25 to 0.5 gives texels 15 up to 33, and so blocks 1 to 4.
    const int x0 = texel(std::min(u0, u1), blocks.width, false),
              x1 = texel(std::max(u0, u1), blocks.width, true);
    const int y0 = texel(std::min(v0, v1), blocks.height, false),
              y1 = texel(std::max(v0, v1), blocks.height, true);
    // A region far enough off the page clamps to nothing; false claims nothing about it.
    if (x1 <= x0 || y1 <= y0) return false;
    return blocks.Sum(x0 / kBlock, y0 / kBlock, (x1 - 1) / kBlock + 1, (y1 - 1) / kBlock + 1) == 0;
}

}  // namespace ClearRegions
