#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/art/results_art.h"

namespace {
const PixelImage& Find(const std::vector<ArtKit::NamedImage>& all, const char* name) {
    const auto it = std::find_if(all.begin(), all.end(), [&](const auto& art) { return art.name == name; });
    EXPECT_NE(it, all.end()) << name;
    return it->image;
}

/// Alpha at a point given bottom-up, as the painter draws (rows are stored top-down).
int AlphaAt(const PixelImage& img, int x, int yUp) {
    return img.GetPixel(x, img.Height() - 1 - yUp).a;
}

TEST(ResultsArtTest, PicturesAreNamedOnceAndTheWheelPartsHaveTheirShapes) {
    const auto all = ResultsArt::DrawAll();
    std::set<std::string> names;
    for (const auto& art : all) {
        EXPECT_TRUE(names.insert(art.name).second) << art.name;
        EXPECT_LT(2 * art.slice, static_cast<float>(std::min(art.image.Width(), art.image.Height())))
            << art.name;
    }
    // The quarter is round about its bottom-left corner: solid there, empty in the far corner.
    const PixelImage& quarter = Find(all, ResultsArt::kWheelQuarter);
    EXPECT_EQ(AlphaAt(quarter, 2, 2), 255);
    EXPECT_EQ(AlphaAt(quarter, 170, 170), 255);  // inside the radius along the diagonal
    EXPECT_EQ(AlphaAt(quarter, quarter.Width() - 2, quarter.Height() - 2), 0);
    // The pointer points down: wide at the top, a tip at the bottom centre.
    const PixelImage& pointer = Find(all, ResultsArt::kPointer);
    const int mid = pointer.Width() / 2;
    EXPECT_GT(AlphaAt(pointer, mid - 30, 96), 200);
    EXPECT_GT(AlphaAt(pointer, mid, 20), 200);
    EXPECT_LT(AlphaAt(pointer, mid - 30, 20), 50);
    // The rim leaves the segments visible between its hub and its band.
    const PixelImage& rim = Find(all, ResultsArt::kWheelRim);
    EXPECT_EQ(AlphaAt(rim, 256 + 110, 256 + 110), 0);
    EXPECT_GT(AlphaAt(rim, 256, 256), 200);
}
}  // namespace
