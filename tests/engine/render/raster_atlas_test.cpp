/*
 * Packs generated sprites into atlas pages and checks where they land, what the pages hold and how
 * sprites are looked up. The helpers make repeatable input: a small mixed set with recognisable
 * pixels, and a set of 300 plain sprites that spills over several pages. Sprites are added to a
 * builder, Build turns them into a SpriteAtlas, and the tests compare its rectangles, pages and
 * names with the input. Because ids follow the order of adding, a test can regenerate a sprite's
 * pixels from its id alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/raster/atlas_builder.h"

namespace {
// A sprite whose pixels all differ, so any misplaced or flipped copy shows.
PixelImage Pattern(int width, int height, int seed) {
    PixelImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The casts wrap at 256, but 7 and 5 share no factor with 256, so red repeats only
            // after 256 columns and green after 256 rows. The sprites here are smaller than that,
            // so no two pixels of one sprite match.
            image.SetPixel(x, y,
                           {static_cast<uint8_t>(x * 7 + seed), static_cast<uint8_t>(y * 5 + seed * 3),
                            static_cast<uint8_t>(seed * 11), 255});
        }
    }
    return image;
}

// Sizes chosen to mix tall, wide, tiny and repeated shapes.
AtlasBuilder Builder(AtlasOptions options = {}) {
    AtlasBuilder builder(options);
    const int sizes[][2] = {{30, 40}, {64, 8},  {5, 5},   {17, 33}, {40, 40}, {1, 1},
                            {90, 12}, {12, 90}, {33, 17}, {40, 40}, {2, 70},  {25, 25}};
    int i = 0;
    for (auto [w, h] : sizes) {
        // The index serves as name, seed and expected id, which lets the pixel test rebuild the
        // source with Pattern(width, height, id).
        builder.Add("sprite" + std::to_string(i), Pattern(w, h, i));
        ++i;
    }
    return builder;
}

// The origin moves by the margin once and the size grows by it twice: {10, 10, 5, 5} grown by 2
// becomes {8, 8, 9, 9}.
PixelRect Grown(PixelRect r, int by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// Hundreds of assorted sizes over several small pages: exercises every path of the packer.
AtlasBuilder ManySprites(AtlasOptions options) {
    AtlasBuilder builder(options);
    // A fixed seed and wrapping unsigned arithmetic give the same sizes on every run, so a packing
    // failure can be reproduced.
    uint32_t state = 12345;
    auto next = [&state](int range) {
        state = state * 1103515245u + 12345u;
        // The result lies in 1..range, so no sprite has a zero side. The shift drops the low bits,
        // which repeat after short periods in this kind of generator.
        return 1 + static_cast<int>((state >> 16) % static_cast<uint32_t>(range));
    };
    for (int i = 0; i < 300; ++i)
        builder.Add("many" + std::to_string(i), PixelImage(next(50), next(50), {9, 9, 9, 255}));
    return builder;
}

// Both rectangles are grown by the padding before they are compared, so two sprites on a page must
// be at least twice the padding apart along one axis. The grown cell must also lie inside the
// page, which keeps the padding at the borders whole.
void ExpectCellsApartAndOnTheirPage(const SpriteAtlas& atlas, int padding) {
    for (int a = 0; a < atlas.SpriteCount(); ++a) {
        const SpriteInfo& info = atlas.Info(a);
        const PixelImage& page = atlas.Page(info.page);
        PixelRect cell = Grown(info.rect, padding);
        EXPECT_GE(cell.x, 0);
        EXPECT_GE(cell.y, 0);
        EXPECT_LE(cell.Right(), page.Width());
        EXPECT_LE(cell.Bottom(), page.Height());
        for (int b = a + 1; b < atlas.SpriteCount(); ++b) {
            // Sprites on different pages may share the same coordinates.
            if (atlas.Info(b).page != info.page) continue;
            EXPECT_FALSE(cell.Overlaps(Grown(atlas.Info(b).rect, padding)))
                << info.name << " / " << atlas.Info(b).name;
        }
    }
}
}  // namespace

TEST(RasterAtlas, PackedSpritesKeepTheirPaddingApartAndInsideThePage) {
    for (int padding : {0, 2, 3}) {
        SCOPED_TRACE(padding);
        AtlasBuilder few = Builder({.maxPageSize = 128, .padding = padding});
        AtlasBuilder many = ManySprites({.maxPageSize = 256, .padding = padding});
        SpriteAtlas fewAtlas = few.Build(), manyAtlas = many.Build();
        ASSERT_EQ(fewAtlas.SpriteCount(), few.Count());
        ASSERT_EQ(manyAtlas.SpriteCount(), 300);
        // Sides of 1 to 50 average 25.5, so 300 sprites cover roughly 195,000 pixels even without
        // padding, against 65,536 on a 256 x 256 page.
        EXPECT_GT(manyAtlas.PageCount(), 1);
        ExpectCellsApartAndOnTheirPage(fewAtlas, padding);
        ExpectCellsApartAndOnTheirPage(manyAtlas, padding);
    }
}

TEST(RasterAtlas, PagesHoldEachSpriteExactlyWithItsEdgesRepeatedIntoThePadding) {
    AtlasBuilder builder = Builder();
    SpriteAtlas atlas = builder.Build();
    for (int id = 0; id < atlas.SpriteCount(); ++id) {
        const SpriteInfo& info = atlas.Info(id);
        SCOPED_TRACE(info.name);
        const PixelImage& page = atlas.Page(info.page);
        PixelImage source = Pattern(info.rect.width, info.rect.height, id);
        // Starts two pixels before the sprite and ends two pixels after it, so the padding ring is
        // checked together with the sprite.
        for (int y = -2; y < info.rect.height + 2; ++y) {
            for (int x = -2; x < info.rect.width + 2; ++x) {
                // Clamping gives the nearest edge pixel: column -2 expects column 0, and a corner
                // of the padding expects the sprite's corner pixel.
                Rgba8 expected = source.GetPixel(std::clamp(x, 0, info.rect.width - 1),
                                                 std::clamp(y, 0, info.rect.height - 1));
                ASSERT_EQ(page.GetPixel(info.rect.x + x, info.rect.y + y), expected) << x << "," << y;
            }
        }
    }
}

TEST(RasterAtlas, UvRectsMatchPixelRects) {
    SpriteAtlas atlas = Builder().Build();
    for (int id = 0; id < atlas.SpriteCount(); ++id) {
        const SpriteInfo& info = atlas.Info(id);
        const PixelImage& page = atlas.Page(info.page);
        for (float uv : {info.u0, info.v0, info.u1, info.v1}) {
            EXPECT_GE(uv, 0);
            EXPECT_LE(uv, 1);
        }
        // The coordinates mark the outer edges of the sprite's pixels, not their centres, so
        // multiplying by the page size gives back the whole-number rectangle.
        EXPECT_FLOAT_EQ(info.u0 * page.Width(), info.rect.x);
        EXPECT_FLOAT_EQ(info.v0 * page.Height(), info.rect.y);
        EXPECT_FLOAT_EQ(info.u1 * page.Width(), info.rect.Right());
        EXPECT_FLOAT_EQ(info.v1 * page.Height(), info.rect.Bottom());
        EXPECT_EQ(info.Size(), Vector2(info.rect.width, info.rect.height));
    }
}

TEST(RasterAtlas, PagesAreTrimmedToPowersOfTwo) {
    SpriteAtlas atlas = Builder().Build();
    ASSERT_EQ(atlas.PageCount(), 1);
    const PixelImage& page = atlas.Page(0);
    for (int side : {page.Width(), page.Height()}) {
        // A power of two has a single bit set, so clearing the lowest one leaves zero: 64 & 63 is
        // 0, while 48 & 47 is 32.
        EXPECT_EQ(side & (side - 1), 0) << side;
        EXPECT_LE(side, 2048);
    }
    EXPECT_LT(page.Height(), 2048);  // a handful of sprites does not take a full page
}

TEST(RasterAtlas, FindsSpritesByNameWithTheIdsAddGave) {
    AtlasBuilder builder;
    int ship = builder.Add("ship", Pattern(10, 10, 1));
    int beam = builder.Add("beam", Pattern(4, 30, 2), {0.5f, 0});
    int coin = builder.Add("coin", Pattern(8, 8, 3));
    // Pivots can still be changed between Add and Build; a sprite added without one gets the
    // centre, as "ship" shows below.
    builder.SetPivot(coin, {0.25f, 0.75f});
    builder.SetPivot(99, {0, 0});  // unknown: ignored
    EXPECT_EQ(builder.Find("beam"), beam);

    SpriteAtlas atlas = builder.Build();
    EXPECT_EQ(atlas.Find("ship"), ship);
    EXPECT_EQ(atlas.Find("beam"), beam);
    EXPECT_EQ(atlas.Info(beam).name, "beam");
    EXPECT_EQ(atlas.Info(ship).pivot, Vector2(0.5f, 0.5f));
    EXPECT_EQ(atlas.Info(beam).pivot, Vector2(0.5f, 0));
    EXPECT_EQ(atlas.Info(coin).pivot, Vector2(0.25f, 0.75f));
    EXPECT_EQ(atlas.Info(beam).rect.height, 30);

    // Names match by exact case, and an unknown name gives -1.
    EXPECT_EQ(atlas.Find("Ship"), -1);
    EXPECT_EQ(atlas.Find(""), -1);
    // Ids out of range on either side give an info whose page is -1, and a page index out of range
    // gives an empty image, so callers can test the result.
    EXPECT_EQ(atlas.Info(-1).page, -1);
    EXPECT_EQ(atlas.Info(atlas.SpriteCount()).page, -1);
    EXPECT_TRUE(atlas.Page(5).Empty());
}

TEST(RasterAtlas, SameInputGivesTheSameAtlas) {
    SpriteAtlas first = Builder().Build(), second = Builder().Build();
    ASSERT_EQ(first.PageCount(), second.PageCount());
    for (int p = 0; p < first.PageCount(); ++p) EXPECT_EQ(first.Page(p), second.Page(p));
    for (int id = 0; id < first.SpriteCount(); ++id) {
        EXPECT_EQ(first.Info(id).page, second.Info(id).page);
        EXPECT_EQ(first.Info(id).rect, second.Info(id).rect);
    }
}

TEST(RasterAtlas, OverflowOpensFurtherPages) {
    AtlasBuilder builder({.maxPageSize = 64, .padding = 2});
    // With padding a tile takes 28 + 2 x 2 = 32 pixels, so a 64-pixel page holds two by two, and
    // seven tiles split into four and three.
    for (int i = 0; i < 7; ++i) builder.Add("tile" + std::to_string(i), Pattern(28, 28, i));  // 4 fit a page
    SpriteAtlas atlas = builder.Build();
    ASSERT_EQ(atlas.PageCount(), 2);
    int onSecond = 0;
    for (int id = 0; id < atlas.SpriteCount(); ++id) onSecond += atlas.Info(id).page == 1;
    EXPECT_EQ(onSecond, 3);
    for (const PixelImage& page : atlas.Pages()) EXPECT_LE(page.Width(), 64);
}

TEST(RasterAtlas, RejectsSpritesItCannotTakeAndKeepsTheRest) {
    AtlasBuilder builder({.maxPageSize = 64, .padding = 2});
    Logger::StartCapture();
    EXPECT_EQ(builder.Add("a", Pattern(8, 8, 1)), 0);
    EXPECT_EQ(builder.Add("a", Pattern(4, 4, 2)), -1);
    EXPECT_TRUE(Logger::CapturedContains("'a' added twice"));
    EXPECT_EQ(builder.Add("", Pattern(4, 4, 2)), -1);
    EXPECT_EQ(builder.Add("empty", PixelImage()), -1);
    EXPECT_EQ(builder.Add("wide", Pattern(61, 4, 2)), -1);  // 61 + 2 x 2 padding > 64
    EXPECT_TRUE(Logger::CapturedContains("'wide' is 61x4"));
    // A refused sprite uses up no id: four refusals lie between "a" and "b", yet "b" gets 1.
    EXPECT_EQ(builder.Add("b", Pattern(60, 60, 3)), 1);  // exactly fits
    Logger::StopCapture();

    SpriteAtlas atlas = builder.Build();
    EXPECT_EQ(atlas.SpriteCount(), 2);
    EXPECT_EQ(atlas.Page(atlas.Info(0).page).GetPixel(atlas.Info(0).rect.x, atlas.Info(0).rect.y),
              Pattern(8, 8, 1).GetPixel(0, 0));  // the first "a" was kept
    EXPECT_EQ(atlas.Find("wide"), -1);
}

TEST(RasterAtlas, BuildsAnEmptyAtlasFromNothing) {
    SpriteAtlas atlas = AtlasBuilder().Build();
    EXPECT_EQ(atlas.SpriteCount(), 0);
    EXPECT_EQ(atlas.PageCount(), 0);
}

TEST(RasterAtlas, TransparentPixelsCarryNeighbourColourForFiltering) {
    PixelImage dot(6, 6);
    dot.SetPixel(2, 2, {255, 100, 0, 255});
    AtlasBuilder builder;
    int id = builder.Add("dot", dot);
    SpriteAtlas atlas = builder.Build();
    const SpriteInfo& info = atlas.Info(id);
    // One pixel to the right of the dot, where the source was transparent. Its alpha stays 0 but
    // it takes the dot's colour, because bilinear filtering mixes in the neighbour's colour and
    // would otherwise darken the rim.
    Rgba8 beside = atlas.Page(info.page).GetPixel(info.rect.x + 3, info.rect.y + 2);
    EXPECT_EQ(beside, (Rgba8{255, 100, 0, 0}));
}
