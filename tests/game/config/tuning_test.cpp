/*
 * Checks the shipped tuning table and the way a broken one is refused. The shipped table must load
 * and keep certain prices and damage steps, so a balance change that breaks them fails here. The
 * refusal tests take the shipped document, spoil one field, write it out and load it again, then
 * look for the file and the field in the error. The last test leaves out many fields at once and
 * expects all of them in one error.
 */
#include <cstdint>

#include "game/config/tuning.h"
#include "game/saved/turret_type.h"

#include <cmath>

#include "config_files.h"

using TuningTest = ConfigFilesTest;

TEST_F(TuningTest, ShippedTableIsValidAndKeepsTheEconomyAnchors) {
    std::string error;
    std::optional<Tuning> t = Tuning::Load(Tuning::ShippedPath(), error);
    ASSERT_TRUE(t) << error;
    const TurretTuning& turret = t->turret;
    EXPECT_EQ(turret.str_turretName.size(), static_cast<std::size_t>(TurretType::kCount));
    // The tutorial buys the first single gun at a fixed 500 coins.
    EXPECT_EQ(turret.i_turretBuyPrice[0], 500);
    // Every upgrade is felt: a level adds at least 7 % of the level-1 damage, so each of the first 20
    // levels adds at least 3 % of what the turret already does.
    for (size_t k = 0; k < turret.f_defaultDMG.size(); ++k) {
        // The factor 0.9999 leaves room for float rounding when a step is exactly 7 %. For a
        // level-1 damage of 100 the step must be at least 6.9993.
        EXPECT_GE(turret.f_addtionalDMGByLevel[k], 0.07f * turret.f_defaultDMG[k] * 0.9999f) << "kind " << k;
        // Level 20 is 19 steps above level 1. With steps of 7 % that makes 1 + 19 * 0.07 = 2.33
        // times the first damage, and 0.07 / 2.33 is just over 3 %.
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
    // Copies the JSON out before the temporary Tuning is gone. Starting from the shipped document
    // means the changed field is the only bad one.
    const nlohmann::json valid = Tuning::Load(Tuning::ShippedPath(), error)->document;
    struct Case {
        const char* section;
        const char* field;
        nlohmann::json value;  // null removes the field
        std::string says;
    };
    // The expected texts are built from kCount, so they follow when a turret kind is added. With
    // 10 kinds, last would be "[9]".
    const std::string count = std::to_string(TurretType::kCount);
    const std::string last = std::string("[").append(std::to_string(TurretType::kCount - 1)).append("]");
    // The shipped list of `field` with one entry replaced.
    const auto with = [&valid](const char* field, std::size_t at, nlohmann::json bad) {
        nlohmann::json list = valid["turret"][field];
        // SIZE_MAX stands for the last entry, whatever the length of the list. The list is a copy,
        // so valid stays as it was for the other cases.
        list[at == SIZE_MAX ? list.size() - 1 : at] = std::move(bad);
        return list;
    };
    // The table's own key is spelled f_addtionalDMGByLevel, so the spelling with the extra "i" has
    // to be refused as unknown; otherwise such an entry would be ignored without a word.
    const Case cases[] = {
        {"turret",
         "i_turretBuyPrice",
         {500, 2000},
         std::string("field 'turret.i_turretBuyPrice': expected a list of ")
             .append(count)
             .append(" whole numbers")},
        {"turret", "i_turretBuyPrice", nullptr,
         std::string("field 'turret.i_turretBuyPrice': expected a list of ")
             .append(count)
             .append(" whole numbers from 1 to 100000000, found nothing")},
        {"turret", "i_turretUpgradeAddedPrice", with("i_turretUpgradeAddedPrice", SIZE_MAX, -5),
         std::string("field 'turret.i_turretUpgradeAddedPrice").append(last).append("'")},
        {"turret", "f_reloadTime", with("f_reloadTime", SIZE_MAX, 0),
         std::string("field 'turret.f_reloadTime").append(last).append("': expected a number")},
        {"turret", "f_defaultDMG", with("f_defaultDMG", 3, "x"), "field 'turret.f_defaultDMG[3]'"},
        {"turret", "f_addtionalDMGByLevel", 2,
         std::string("field 'turret.f_addtionalDMGByLevel': expected a list of ")
             .append(count)
             .append(" numbers")},
        {"turret", "str_turretName", with("str_turretName", SIZE_MAX, ""),
         std::string("field 'turret.str_turretName").append(last).append("'")},
        {"turret",
         "f_additionalDMGByLevel",
         {1},
         "field 'turret.f_additionalDMGByLevel': not a known setting"},
        {"ship", "i_slotCount", 9, "field 'ship.i_slotCount': expected a whole number from 1 to 8, found 9"},
        {"ship", "f_turretDMGStart", -1, "field 'ship.f_turretDMGStart'"},
    };
    for (const Case& c : cases) {
        // Starts again from the valid document, so the damage of one case does not carry over into
        // the next.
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
    // Six turret fields and one ship field are missing. A loader that stopped at the first problem
    // would name one of the seven and fail the checks below.
    const std::string path = Write("tuning.json", R"({"turret": {}, "ship": {"i_slotCount": 8}})");
    std::string error;
    EXPECT_FALSE(Tuning::Load(path, error));
    for (const char* field : {"str_turretName", "i_turretBuyPrice", "i_turretUpgradeAddedPrice",
                              "f_reloadTime", "f_defaultDMG", "f_addtionalDMGByLevel"})
        EXPECT_NE(error.find(std::string("field 'turret.") + field + "'"), std::string::npos) << field;
    EXPECT_NE(error.find("field 'ship.f_turretDMGStart'"), std::string::npos);
}
