// The desktop games service's sign-in switch in the settings file.
#include <nlohmann/json.hpp>

#include "game/config/settings.h"
#include "tests/game/config/config_files.h"

namespace {
using GamesServiceSettingsTest = ConfigFilesTest;

// A full set of settings with only the sign-in switch missing, so that switch is the one thing
// that can decide whether a case loads.
nlohmann::json Base() {
    return {{"storePageUrl", "https://example.org/store"},
            {"adAppId", "app"},
            {"adRewardedUnitId", "unit"},
            {"leaderboardId", "trophies"},
            {"locale", "en_US.UTF-8"},
            {"window", {{"width", 540}, {"height", 960}}}};
}

TEST_F(GamesServiceSettingsTest, SignInSwitchDefaultsToOnAndRefusesANonBoolean) {
    struct Case {
        nlohmann::json value;  // null: field left out
        bool loads;
        bool signIn;
    };
    // A missing field counts as on. The string "false" and the number 0 are refused, not
    // converted, so a mistyped value cannot quietly turn sign-in on or off.
    const Case cases[] = {{nullptr, true, true},
                          {true, true, true},
                          {false, true, false},
                          {"false", false, false},
                          {0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump());
        nlohmann::json doc = Base();
        // A null case leaves the key out of the document; it never writes a JSON null into it.
        if (!c.value.is_null()) doc["gamesServiceSignIn"] = c.value;
        const std::string path = Write("settings.json", doc.dump());
        std::string error;
        std::optional<Settings> s = Settings::Load(path, "", error);
        ASSERT_EQ(s.has_value(), c.loads) << error;
        if (s) {
            EXPECT_EQ(s->gamesServiceSignIn, c.signIn);
        } else {
            EXPECT_NE(error.find("field 'gamesServiceSignIn': expected true or false"), std::string::npos)
                << error;
        }
    }
    std::string error;
    // Reads the shipped file itself, so switching sign-in off there fails here even though the
    // default is on.
    std::optional<Settings> shipped = Settings::Load(Settings::ShippedPath(), "", error);
    ASSERT_TRUE(shipped) << error;
    EXPECT_TRUE(shipped->gamesServiceSignIn);
}
}  // namespace
