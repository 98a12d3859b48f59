/*
 * Checks an in-memory RGBA image and the two writers that save it to disk. The image tests build
 * tiny pictures, change them by setting, blending, copying or bleeding pixels, and read the result
 * back. The writer tests save into the build directory, load the whole file again and compare it
 * byte for byte, header included. The failure case starts log capture before the write, because it
 * looks for the message afterwards.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/log.h"
#include "engine/render/raster/image_writer.h"
#include "engine/render/raster/pixel_image.h"

namespace {
std::string ReadFile(const std::string& path) {
    // Binary mode matters: newline translation on some platforms would change pixel bytes and the
    // file's length.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string TempPath(const std::string& name) {
    return std::string(TA_BINARY_DIR) + "/" + name;
}
}  // namespace

TEST(RasterPixelImage, StoresRowsTopDownAndIgnoresAccessOutside) {
    PixelImage image(3, 2, {1, 2, 3, 4});
    EXPECT_EQ(image.Pitch(), 12);
    EXPECT_EQ(image.Data().size(), 24u);
    image.SetPixel(2, 1, {9, 8, 7, 6});
    // Byte 20 is the last pixel's red: row 1 follows row 0 directly, with no padding.
    EXPECT_EQ(image.Data()[(1 * 3 + 2) * 4], 9);
    EXPECT_EQ(image.GetPixel(2, 1), (Rgba8{9, 8, 7, 6}));
    EXPECT_EQ(image.GetPixel(0, 0), (Rgba8{1, 2, 3, 4}));

    PixelImage before = image;
    // Without a bounds check, x = 3 in row 0 would land on pixel (0, 1), still inside the buffer,
    // so the whole image is compared.
    image.SetPixel(-1, 0, {});
    image.SetPixel(3, 0, {});
    image.BlendPixel(0, 2, Color::White(), 1);
    EXPECT_EQ(image, before);
    EXPECT_EQ(image.GetPixel(5, 5), Rgba8{});

    EXPECT_TRUE(PixelImage(-4, 10).Empty());
    EXPECT_EQ(PixelImage(-4, 10).Data().size(), 0u);
}

TEST(RasterPixelImage, BlendIsSourceOverWithStraightAlpha) {
    struct Case {
        Rgba8 dest;
        Color source;
        float coverage;
        Rgba8 expected;
    };
    // Translucent over translucent: alpha is 0.5 + 0.502 * 0.5 = 0.751, or 191; red is 0.5 /
    // 0.751, or 170; blue is 0.251 / 0.751, or 85. NaN coverage must count as none.
    const Case cases[] = {
        {{0, 0, 255, 255}, Color(1, 0, 0, 1), 1, {255, 0, 0, 255}},         // opaque replaces
        {{0, 0, 255, 255}, Color(1, 0, 0, 1), 0.5f, {128, 0, 128, 255}},    // half coverage mixes
        {{0, 0, 255, 255}, Color(1, 0, 0, 0.5f), 0.5f, {64, 0, 191, 255}},  // alpha and coverage multiply
        {{0, 0, 0, 0}, Color(1, 0.5f, 0, 0.5f), 1, {255, 128, 0, 128}},     // onto nothing: colour kept whole
        {{0, 0, 255, 128}, Color(1, 0, 0, 0.5f), 1, {170, 0, 85, 191}},     // translucent over translucent
        {{10, 20, 30, 40}, Color(1, 1, 1, 1), 0, {10, 20, 30, 40}},         // no coverage, no change
        {{10, 20, 30, 40}, Color(1, 1, 1, 1), std::nanf(""), {10, 20, 30, 40}},
    };
    for (const Case& c : cases) {
        PixelImage image(1, 1, c.dest);
        image.BlendPixel(0, 0, c.source, c.coverage);
        Rgba8 got = image.GetPixel(0, 0);
        SCOPED_TRACE(testing::Message()
                     << int(got.r) << " " << int(got.g) << " " << int(got.b) << " " << int(got.a));
        // One step of slack lets halves such as 127.5 round either way.
        EXPECT_NEAR(got.r, c.expected.r, 1);
        EXPECT_NEAR(got.g, c.expected.g, 1);
        EXPECT_NEAR(got.b, c.expected.b, 1);
        EXPECT_NEAR(got.a, c.expected.a, 1);
    }
}

TEST(RasterPixelImage, CopyFromClipsAtBothImages) {
    PixelImage source(4, 4, {200, 0, 0, 255});
    PixelImage dest(5, 5);
    // Source rows 0 and 1 fall above the destination; rows 2 and 3 land on rows 0 and 1, and
    // columns 0 and 1 on columns 3 and 4.
    dest.CopyFrom(source, {0, 0, 4, 4}, 3, -2);
    EXPECT_EQ(dest.GetPixel(3, 0).r, 200);
    EXPECT_EQ(dest.GetPixel(4, 1).r, 200);
    EXPECT_EQ(dest.GetPixel(4, 2).a, 0);
    EXPECT_EQ(dest.GetPixel(2, 0).a, 0);
    // Only a 2 x 2 corner of the source remains, and just its first row fits at y = 4.
    dest.CopyFrom(source, {2, 2, 10, 10}, 0, 4);  // source rect larger than the source
    EXPECT_EQ(dest.GetPixel(0, 4).r, 200);
    EXPECT_EQ(dest.GetPixel(2, 4).a, 0);
}

TEST(RasterPixelImage, BleedGivesTransparentPixelsNeighbourColoursButNoAlpha) {
    PixelImage image(5, 1);
    image.SetPixel(0, 0, {255, 0, 0, 255});
    // Each pass spreads colour by one pixel. Reading pixels already changed in the same pass could
    // carry it as far as x = 3.
    image.BleedColorIntoTransparent(2);
    EXPECT_EQ(image.GetPixel(1, 0), (Rgba8{255, 0, 0, 0}));
    EXPECT_EQ(image.GetPixel(2, 0), (Rgba8{255, 0, 0, 0}));
    EXPECT_EQ(image.GetPixel(3, 0), Rgba8{});  // beyond the passes asked for
    EXPECT_EQ(image.GetPixel(0, 0), (Rgba8{255, 0, 0, 255}));
}

TEST(RasterImageWriter, WritesPamAndPpm) {
    PixelImage image(2, 1);
    image.SetPixel(0, 0, {255, 0, 0, 255});
    image.SetPixel(1, 0, {0, 255, 0, 0});

    std::string pam = TempPath("raster_writer_test.pam");
    ASSERT_TRUE(WritePam(image, pam));
    // The explicit length, 65 header bytes plus 8 pixel bytes, keeps the zero bytes from ending
    // the string early.
    EXPECT_EQ(ReadFile(pam),
              std::string("P7\nWIDTH 2\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n"
                          "\xff\x00\x00\xff\x00\xff\x00\x00",
                          73));

    std::string ppm = TempPath("raster_writer_test.ppm");
    ASSERT_TRUE(WritePpm(image, ppm, Color(0, 0, 1)));
    // The transparent pixel shows the background.
    EXPECT_EQ(ReadFile(ppm), std::string("P6\n2 1\n255\n\xff\x00\x00\x00\x00\xff", 17));
    std::remove(pam.c_str());
    std::remove(ppm.c_str());
}

TEST(RasterImageWriter, ReportsAFileItCannotWrite) {
    Logger::StartCapture();
    EXPECT_FALSE(WritePam(PixelImage(1, 1), TempPath("no-such-folder/image.pam")));
    EXPECT_TRUE(Logger::CapturedContains("cannot open"));
    Logger::StopCapture();
}
