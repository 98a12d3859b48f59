#include "game/config/tuning.h"

#include <cmath>

#include "config_files.h"

using TuningTest = ConfigFilesTest;

TEST_F(TuningTest, ShippedTableIsValidAndKeepsTheEconomyAnchors) {
    std::string error;
    std::optional<Tuning> t = Tuning::Load(Tuning::ShippedPath(), error);
    ASSERT_TRUE(t) << error;
    const TurretTuning& turret = t->turret;
    EXPECT_EQ(turret.str_turretName.size(), 10u);
    // The tutorial buys the first single gun at a fixed 500 coins.
    EXPECT_EQ(turret.i_turretBuyPrice[0], 500);
    // Every upgrade is felt: a level adds at least 7 % of the level-1 damage, so each of the first 20
    // levels adds at least 3 % of what the turret already does.
    for (size_t k = 0; k < turret.f_defaultDMG.size(); ++k) {
        EXPECT_GE(turret.f_addtionalDMGByLevel[k], 0.07f * turret.f_defaultDMG[k] * 0.9999f) << "kind " << k;
        const float atLevel20 = turret.f_defaultDMG[k] + 19 * turret.f_addtionalDMGByLevel[k];
        EXPECT_GE(turret.f_addtionalDMGByLevel[k] / atLevel20, 0.03f) << "kind " << k;
    }
    // The heavy kinds cost tens of thousands.
    EXPECT_GE(turret.i_turretBuyPrice[8], 10000);
    EXPECT_GE(turret.i_turretBuyPrice[9], 10000);
    EXPECT_LT(turret.i_turretBuyPrice[9], 100000);
    EXPECT_EQ(t->ship.i_slotCount, 8);
}

TEST_F(TuningTest, BadFieldsAreNamedWithTheFileAndWhatWasExpected) {
    std::string error;
    const nlohmann::json valid = Tuning::Load(Tuning::ShippedPath(), error)->document;
    struct Case {
        const char* section;
        const char* field;
        nlohmann::json value;  // null removes the field
        const char* says;
    };
    const Case cases[] = {
        {"turret",
         "i_turretBuyPrice",
         {500, 2000},
         "field 'turret.i_turretBuyPrice': expected a list of 10 whole numbers"},
        {"turret", "i_turretBuyPrice", nullptr,
         "field 'turret.i_turretBuyPrice': expected a list of 10 whole numbers "
         "from 1 to 100000000, found nothing"},
        {"turret",
         "i_turretUpgradeAddedPrice",
         {250, 1, 1, 1, 1, 1, 1, 1, 1, -5},
         "field 'turret.i_turretUpgradeAddedPrice[9]'"},
        {"turret",
         "f_reloadTime",
         {0.5, 0.6, 2, 0.1, 2, 0.1, 0.6, 3, 1.5, 0},
         "field 'turret.f_reloadTime[9]': expected a number"},
        {"turret", "f_defaultDMG", {10, 9, 30, "x", 28, 4, 10, 25, 45, 70}, "field 'turret.f_defaultDMG[3]'"},
        {"turret", "f_addtionalDMGByLevel", 2,
         "field 'turret.f_addtionalDMGByLevel': expected a list of 10 numbers"},
        {"turret",
         "str_turretName",
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", ""},
         "field 'turret.str_turretName[9]'"},
        {"turret",
         "f_additionalDMGByLevel",
         {1},
         "field 'turret.f_additionalDMGByLevel': not a known setting"},
        {"ship", "i_slotCount", 9, "field 'ship.i_slotCount': expected a whole number from 1 to 8, found 9"},
        {"ship", "f_turretDMGStart", -1, "field 'ship.f_turretDMGStart'"},
    };
    for (const Case& c : cases) {
        nlohmann::json doc = valid;
        if (c.value.is_null())
            doc[c.section].erase(c.field);
        else
            doc[c.section][c.field] = c.value;
        const std::string path = Write("tuning.json", doc.dump());
        EXPECT_FALSE(Tuning::Load(path, error)) << c.field;
        EXPECT_NE(error.find(path + ": "), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.field << " gave: " << error;
    }
}

TEST_F(TuningTest, EveryBadFieldIsReportedAtOnce) {
    const std::string path = Write("tuning.json", R"({"turret": {}, "ship": {"i_slotCount": 8}})");
    std::string error;
    EXPECT_FALSE(Tuning::Load(path, error));
    for (const char* field : {"str_turretName", "i_turretBuyPrice", "i_turretUpgradeAddedPrice",
                              "f_reloadTime", "f_defaultDMG", "f_addtionalDMGByLevel"})
        EXPECT_NE(error.find(std::string("field 'turret.") + field + "'"), std::string::npos) << field;
    EXPECT_NE(error.find("field 'ship.f_turretDMGStart'"), std::string::npos);
}
