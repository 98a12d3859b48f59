#include <gtest/gtest.h>

#include <set>

#include "game/art/battle_art.h"

namespace {
bool HasInk(const PixelImage& img) {
    const auto& bytes = img.Data();
    for (size_t i = 3; i < bytes.size(); i += 4)
        if (bytes[i] > 0) return true;
    return false;
}

TEST(BattleArtTest, EveryPictureIsDrawnAndTheFlagsDiffer) {
    const auto all = BattleArt::DrawAll();
    std::set<std::string> names;
    for (const auto& [name, image] : all) {
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_TRUE(HasInk(image)) << name;
    }
    for (int i = 0; i < BattleArt::kFlagCount; ++i)
        for (int j = i + 1; j < BattleArt::kFlagCount; ++j)
            EXPECT_FALSE(BattleArt::DrawFlag(i) == BattleArt::DrawFlag(j)) << i << " " << j;
}
}  // namespace
