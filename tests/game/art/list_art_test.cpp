/*
 * All list art is drawn once, and the turret previews are picked out by name and compared by their
 * alpha channel. Each must show enough solid pixels, stay faint at the frame and differ from the
 * previews before it.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/art/list_art.h"
#include "game/saved/turret_type.h"

namespace {
// Each kind's preview is its own picture, drawn from the battle turret's art and kept inside its frame.
TEST(ListArtTest, OneDistinctTurretPreviewPerKindFitsItsFrame) {
    const auto all = ListArt::DrawAll();
    std::set<std::string> names;
    std::vector<std::vector<uint8_t>> alphas;
    for (const auto& art : all) {
        // Names must be unique across all the art, so this comes before the filter on previews.
        EXPECT_TRUE(names.insert(art.name).second) << art.name;
        // True when the name does not start with the prefix, since rfind from position 0 can only
        // match there.
        if (art.name.rfind("turret_preview_", 0) != 0) continue;
        const PixelImage& img = art.image;
        std::vector<uint8_t> alpha;
        int solid = 0;
        for (int y = 0; y < img.Height(); ++y)
            for (int x = 0; x < img.Width(); ++x) {
                alpha.push_back(img.GetPixel(x, y).a);
                solid += img.GetPixel(x, y).a > 200;
            }
        EXPECT_GT(solid, 400) << art.name << " shows a turret";
        for (int i = 0; i < img.Width(); ++i) {  // nothing cut off at the edges
            EXPECT_LT(img.GetPixel(i, 0).a, 40) << art.name;
            EXPECT_LT(img.GetPixel(i, img.Height() - 1).a, 40) << art.name;
        }
        // Only alpha is compared, so two previews that differ in colour alone would count as
        // equal.
        for (const auto& other : alphas) EXPECT_NE(alpha, other) << art.name;
        alphas.push_back(std::move(alpha));
    }
    EXPECT_EQ(alphas.size(), static_cast<std::size_t>(TurretType::kCount));
    for (int t = 0; t < TurretType::kCount; ++t) EXPECT_TRUE(names.count(ListArt::PreviewName(t))) << t;
}
}  // namespace
