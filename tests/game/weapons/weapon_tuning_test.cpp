/*
 * Checks the weapon tuning loader from both sides: the shipped file has to load and agree with the
 * values built into the code, and damaged text has to be refused with an error that names the
 * field. The refusal tests share one method: take text known to parse, replace one fragment, and
 * look for the expected words in the error. The built-in reload times are also compared with the
 * general tuning file. A change to a shipped number therefore has to be made in the file and in
 * the code together.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/config/tuning.h"
#include "game/config/weapon_tuning.h"
#include "game/weapons/weapon_data.h"

namespace {
TEST(WeaponTuningTest, ShippedFileLoadsAndMatchesTheBuiltInValues) {
    std::string error;
    std::optional<WeaponTuning> t = WeaponTuning::Load(WeaponTuning::ShippedPath(), error);
    ASSERT_TRUE(t) << error;
    EXPECT_EQ(t->enemyStartPositions.size(), 9u);
    EXPECT_GE(t->enemySlotPositions.size(), 6u);
    const WeaponTuning d = WeaponTuning::Defaults();
    EXPECT_EQ(t->playerNormal.poolSize, d.playerNormal.poolSize);
    // The table pairs each projectile's key with a member pointer and its built-in values, so a
    // projectile added to the table is compared here without further code.
    for (const ProjectileEntry& entry : ProjectileEntries()) {
        SCOPED_TRACE(entry.key);
        const ProjectileTuning& shipped = (*t).*entry.member;
        // The comparison is exact, with no tolerance: the number in the file has to read as the
        // very same value as the one in the code.
        EXPECT_EQ(shipped.moveSpeed, entry.defaults.moveSpeed);
        EXPECT_EQ(shipped.radius, entry.defaults.radius);
        EXPECT_EQ(shipped.stunRadius, entry.defaults.stunRadius);
        EXPECT_EQ(shipped.poolSize, entry.defaults.poolSize);
    }
    EXPECT_EQ(t->enemyStartPositions, d.enemyStartPositions);
    for (int type = 0; type < TurretType::kCount; ++type) {
        const TurretGeometry& shipped = t->turretGeometry[static_cast<std::size_t>(type)];
        const TurretGeometry& builtIn = d.turretGeometry[static_cast<std::size_t>(type)];
        EXPECT_EQ(shipped.centre, builtIn.centre) << "type " << type;
        EXPECT_EQ(shipped.muzzles, builtIn.muzzles) << "type " << type;
        EXPECT_EQ(shipped.beamBases, builtIn.beamBases) << "type " << type;
        EXPECT_EQ(shipped.loadedMissile, builtIn.loadedMissile) << "type " << type;
    }
}

TEST(WeaponTuningTest, BadTurretGeometryIsNamedByKindAndField) {
    std::ifstream in(WeaponTuning::ShippedPath());
    std::stringstream buffer;
    // The edits below work on the shipped file's raw text, so its spacing matters. Reformatting a
    // fragment quoted in a case makes the search fail even though the values are unchanged.
    buffer << in.rdbuf();
    const std::string valid = buffer.str();
    struct Case {
        const char* from;
        const char* edit;
        std::string message;
    };
    // Each edit leaves valid JSON and breaks one rule: a twin gun with one muzzle, a pixel at 120
    // where 96 is the limit, a missing beam base, a number in place of a pair, and one entry too
    // many. The bracketed number in each message is the turret type, so the first match of each
    // fragment has to lie in that entry.
    for (Case c :
         {Case{"\"muzzles\": [[38, 88], [58, 88]]", "\"muzzles\": [[38, 88]]",
               "'turretGeometry[1].muzzles': expected a list of 2"},
          Case{"\"muzzles\": [[48, 92]]", "\"muzzles\": [[48, 120]]",
               "'turretGeometry[9].muzzles[0]': expected an art pixel from 0 to 96"},
          Case{"\"centre\": [48, 40], \"beamBases\": [[48, 90]] },", "\"centre\": [48, 40] },",
               "'turretGeometry[3].beamBases': expected a list of 1 [x, y] art pixels, found nothing"},
          Case{"\"loadedMissile\": [48, 80]", "\"loadedMissile\": 50",
               "'turretGeometry[8].loadedMissile': expected an [x, y] pair"},
          Case{"\"turretGeometry\": [",
               "\"turretGeometry\": [{\"centre\": [48, 40], \"muzzles\": [[48, 88]]},",
               "'turretGeometry': expected a list of " + std::to_string(TurretType::kCount) + " entries"}}) {
        SCOPED_TRACE(c.message);
        std::string text = valid;
        const std::size_t at = text.find(c.from);
        // Without this check a fragment that is not found would leave the text unedited, and the
        // case would fail for a misleading reason.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(c.from).size(), c.edit);
        std::string error;
        EXPECT_FALSE(WeaponTuning::Parse(text, "weapon_tuning.json", error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(WeaponTuningTest, ReloadTimesWithoutAManagerAreTheTuningFiles) {
    std::string error;
    std::optional<Tuning> t = Tuning::Load(Tuning::ShippedPath(), error);
    ASSERT_TRUE(t) << error;
    // A fresh object is used rather than the shared fallback, whose entries other tests overwrite
    // with their own reload times.
    const WeaponData::Values fallback;
    for (int type = 0; type < TurretType::kCount; ++type)
        EXPECT_FLOAT_EQ(fallback.f_reloadTime[static_cast<std::size_t>(type)],
                        t->turret.f_reloadTime[static_cast<std::size_t>(type)])
            << "type " << type;
}

TEST(WeaponTuningTest, BadFieldsAreNamedWithTheFile) {
    // The order is the reverse of the case struct in the geometry test: the replacement comes
    // first and the text to find second. Swapping them makes the search fail.
    struct Case {
        const char* edit;  // replaces `from` in a valid file
        const char* from;
        const char* message;  // expected within the error
    };
    std::string error;
    std::optional<WeaponTuning> shipped = WeaponTuning::Load(WeaponTuning::ShippedPath(), error);
    ASSERT_TRUE(shipped) << error;
    // This text leaves out turretGeometry and still parses, so that section may be absent. The
    // enemy projectiles carry no moveSpeed, which is refused for them as an unknown setting.
    const std::string valid = R"({"projectiles": {
        "playerNormal": {"moveSpeed": 0.25, "radius": 0.15, "poolSize": 200},
        "playerBig": {"moveSpeed": 0.18, "radius": 0.35, "poolSize": 40},
        "playerEMP": {"moveSpeed": 0.15, "radius": 0.2, "stunRadius": 0.7, "poolSize": 40},
        "playerMissile": {"moveSpeed": 0.2, "radius": 0.2, "poolSize": 40},
        "enemyNormal": {"radius": 0.15, "poolSize": 400},
        "enemyBig": {"radius": 0.35, "poolSize": 120},
        "enemyEMP": {"radius": 0.2, "stunRadius": 0.7, "poolSize": 80},
        "enemyMissile": {"radius": 0.2, "poolSize": 120}},
      "enemyDestroyPoolSize": 12, "enemyShipRadius": 0.7,
      "enemyStartPositions": [[-14, 14], [0, 15]],
      "enemySlotPositions": [[0, 0.75], [0.7, 0.25], [-0.7, 0.25], [0.45, -0.6], [-0.45, -0.6], [0, -0.8]]})";
    // The unedited text has to parse first; otherwise an error below could come from the base text
    // instead of the edit.
    ASSERT_TRUE(WeaponTuning::Parse(valid, "weapon_tuning.json", error)) << error;
    // The first match decides which field is hit: the first "poolSize": 40} belongs to playerBig,
    // and "poolSize": 80 after a stunRadius occurs only in enemyEMP. The lone brace replaces the
    // whole text, since its search string is the entire valid document, and so tests broken JSON.
    for (Case c :
         {Case{"\"poolSize\": 0", "\"poolSize\": 200", "'projectiles.playerNormal.poolSize'"},
          Case{"\"moveSpeed\": \"fast\"", "\"moveSpeed\": 0.18",
               "'projectiles.playerBig.moveSpeed': expected a number"},
          Case{"\"radius\": 0.2, \"poolSize\": 80", "\"radius\": 0.2, \"stunRadius\": 0.7, \"poolSize\": 80",
               "'projectiles.enemyEMP.stunRadius': expected a number from 0.01 to 10, found nothing"},
          Case{"[0, 25]", "[0, 15]", "'enemyStartPositions[1]'"},
          Case{"[[0, 0.75]]",
               "[[0, 0.75], [0.7, 0.25], [-0.7, 0.25], [0.45, -0.6], [-0.45, -0.6], [0, -0.8]]",
               "'enemySlotPositions'"},
          Case{"\"poolSize\": 2.5}", "\"poolSize\": 40}", "whole number"},
          Case{"{", valid.c_str(), "expected valid JSON"},
          Case{"\"radius\": 0.35, \"moveSpeed\": 0.1, \"poolSize\": 120",
               "\"radius\": 0.35, \"poolSize\": 120",
               "'projectiles.enemyBig.moveSpeed': not a known setting"},
          Case{"\"enemyShipRadius\": 0.7, \"enemyShipRaduis\": 1", "\"enemyShipRadius\": 0.7",
               "'enemyShipRaduis': not a known setting"}}) {
        SCOPED_TRACE(c.message);
        std::string text = valid;
        std::size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(c.from).size(), c.edit);
        EXPECT_FALSE(WeaponTuning::Parse(text, "weapon_tuning.json", error));
        // The file name is just the label passed to Parse, as the text comes from memory. It has
        // to appear in every error along with the field.
        EXPECT_NE(error.find("weapon_tuning.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}
}  // namespace
