/*
 * Draws all the battle art once and checks that each picture has its own name, some visible pixels
 * and a slice margin that fits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/art/battle_art.h"

namespace {
// Pixels are four bytes with alpha last, so the scan starts at byte 3 and stops at the first one
// that is not fully transparent.
bool HasInk(const PixelImage& img) {
    const auto& bytes = img.Data();
    for (size_t i = 3; i < bytes.size(); i += 4)
        if (bytes[i] > 0) return true;
    return false;
}

TEST(BattleArtTest, EveryPictureIsDrawn) {
    const auto all = BattleArt::DrawAll();
    std::set<std::string> names;
    for (const auto& art : all) {
        EXPECT_TRUE(names.insert(art.name).second) << art.name;
        EXPECT_TRUE(HasInk(art.image)) << art.name;
        // A nine-slice margin leaves a middle to stretch.
        EXPECT_LT(2 * art.slice, static_cast<float>(std::min(art.image.Width(), art.image.Height())))
            << art.name;
    }
}
}  // namespace
