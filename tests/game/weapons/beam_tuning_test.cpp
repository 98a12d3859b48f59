/*
 * Loads the shipped weapon tuning file, then breaks one beam field at a time in a copy of its text
 * and checks that the parser refuses it with the file, the field and the expected value named.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/config/weapon_tuning.h"

namespace {
// A file that cannot be opened gives an empty string.
std::string Shipped() {
    std::ifstream in(WeaponTuning::ShippedPath());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(BeamTuningTest, ShippedSizesLoadAndAWrongFieldIsNamed) {
    std::string error;
    const std::string text = Shipped();
    auto t = WeaponTuning::Parse(text, "weapon_tuning.json", error);
    ASSERT_TRUE(t) << error;
    EXPECT_GT(t->beams.laserLength, 0);
    struct Case {
        const char *from, *to, *message;
    };
    // The cases are a number out of range, a fraction where a whole number is needed, and a
    // missing field. The last edit takes the comma along so the JSON stays well formed.
    for (Case c : {Case{"\"sawRadius\": 0.45", "\"sawRadius\": -1",
                        "'beams.sawRadius': expected a number from 0.05 to 5, found -1"},
                   Case{"\"stayLaserLevel\": 20", "\"stayLaserLevel\": 2.5",
                        "'beams.stayLaserLevel': expected a whole number"},
                   Case{"\"laserWidth\": 0.16,", "",
                        "'beams.laserWidth': expected a number from 0.01 to 2, found nothing"}}) {
        SCOPED_TRACE(c.message);
        std::string edited = text;
        std::size_t at = edited.find(c.from);
        // The edit searches for the exact shipped text, so changing one of these values or its
        // spacing in the file means changing the case too.
        ASSERT_NE(at, std::string::npos);
        edited.replace(at, std::string(c.from).size(), c.to);
        EXPECT_FALSE(WeaponTuning::Parse(edited, "weapon_tuning.json", error));
        EXPECT_NE(error.find("weapon_tuning.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}
}  // namespace
