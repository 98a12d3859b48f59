/*
 * Checks how settings are read from a JSON file, alone or with an override file laid over it. Most
 * tests start from one valid document, change a single thing, write it to the fixture's folder and
 * load it, so a refusal can be traced to that change. Failures are judged by the error text, which
 * has to name the file, the field and what was expected. The shipped file is loaded as well, so a
 * bad edit to it fails here.
 */
#include "game/config/settings.h"

#include <nlohmann/json.hpp>

#include "config_files.h"
#include "game/config/asset_root.h"

namespace {
// Returns a fresh document on each call, so a test may change its copy freely. A null storeKeyFile
// is a valid value and loads as no key file.
nlohmann::json ValidSettings() {
    return {
        {"storePageUrl", "https://example.org/store"},
        {"adAppId", "app"},
        {"adRewardedUnitId", "unit"},
        {"leaderboardId", "BEST_SCORE_LEADER_BOARD"},
        {"locale", "en_US.UTF-8"},
        {"window", {{"width", 540}, {"height", 960}}},
        {"fontPath", "config/settings.json"},  // a file under the asset root; the window opens it as a font
        {"storeKeyFile", nullptr},
    };
}
}  // namespace

using SettingsTest = ConfigFilesTest;

TEST_F(SettingsTest, ShippedFileIsValid) {
    std::string error;
    std::optional<Settings> s = Settings::Load(Settings::ShippedPath(), "", error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->leaderboardId, "BEST_SCORE_LEADER_BOARD");
    EXPECT_EQ(s->storePageUrl.rfind("https://", 0), 0u);
    EXPECT_FALSE(s->storeKeyFile);
    EXPECT_FALSE(s->adNoFill);  // the shipped ads fill and show
    EXPECT_FALSE(s->adFailToShow);
}

TEST_F(SettingsTest, ReadsEveryField) {
    const std::string path = Write("settings.json", ValidSettings().dump());
    std::string error;
    std::optional<Settings> s = Settings::Load(path, "", error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->storePageUrl, "https://example.org/store");
    EXPECT_EQ(s->adAppId, "app");
    EXPECT_EQ(s->adRewardedUnitId, "unit");
    EXPECT_EQ(s->locale, "en_US.UTF-8");
    EXPECT_EQ(s->windowWidth, 540);
    EXPECT_EQ(s->windowHeight, 960);
    // The file holds a path relative to the asset root, and loading turns it into the full asset
    // path.
    EXPECT_EQ(s->fontPath, AssetPath("config/settings.json"));
    EXPECT_FALSE(s->storeKeyFile);
}

TEST_F(SettingsTest, BadFieldsAreNamedWithTheFileAndWhatWasExpected) {
    struct Case {
        const char* field;  // dotted path to replace (or remove, with a null value)
        nlohmann::json value;
        const char* says;
    };
    const Case cases[] = {
        {"storePageUrl", "http://example.org", "field 'storePageUrl': expected an https:// address"},
        {"storePageUrl", "https://exa mple.org", "field 'storePageUrl': expected an https:// address"},
        {"storePageUrl", nullptr, "field 'storePageUrl': expected an https:// address, found nothing"},
        {"adAppId", "", "field 'adAppId': expected a non-empty text, found \"\""},
        {"adRewardedUnitId", 5, "field 'adRewardedUnitId': expected a non-empty text, found 5"},
        {"leaderboardId", nullptr, "field 'leaderboardId'"},
        {"locale", true, "field 'locale': expected a locale name"},
        {"window.width", 0, "field 'window.width': expected a whole number from 120 to 16384, found 0"},
        {"window.height", 960.5, "field 'window.height'"},
        {"window.height", "960", "field 'window.height'"},
        {"fontPath", 3, "field 'fontPath': expected a non-empty text or null"},
        {"storeKeyFile", "", "field 'storeKeyFile'"},
        {"leaderbordId", "x", "field 'leaderbordId': not a known setting"},
        {"adNoFill", "yes", "field 'adNoFill': expected true or false, found \"yes\""},
    };
    for (const Case& c : cases) {
        nlohmann::json doc = ValidSettings();
        const std::string field = c.field;
        // Splits a dotted path: "window.width" has its dot at 6, giving the parent doc["window"]
        // and the name "width". A name without a dot is set on the document itself.
        const size_t dot = field.find('.');
        // Has to be a reference into doc. With a copy, the change to a nested field would be lost
        // and the valid document would be written.
        nlohmann::json& parent = dot == std::string::npos ? doc : doc[field.substr(0, dot)];
        const std::string name = dot == std::string::npos ? field : field.substr(dot + 1);
        // Null in a case means that the field is missing, which is why storePageUrl is then
        // reported as "found nothing". For storeKeyFile null is a proper value, so it would be
        // stored and not erased.
        if (c.value.is_null() && std::string(c.field) != "storeKeyFile")
            parent.erase(name);
        else
            parent[name] = c.value;
        const std::string path = Write("settings.json", doc.dump());
        std::string error;
        EXPECT_FALSE(Settings::Load(path, "", error)) << c.field;
        EXPECT_NE(error.find(path + ": "), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.field << " gave: " << error;
    }
}

TEST_F(SettingsTest, ASectionOfTheWrongTypeIsNamedOnceAsTheSection) {
    nlohmann::json doc = ValidSettings();
    doc["window"] = 720;
    const std::string path = Write("settings.json", doc.dump());
    std::string error;
    EXPECT_FALSE(Settings::Load(path, "", error));
    // Compares the whole message, so further complaints about window.width or window.height, which
    // cannot be read from a number, would fail the test.
    EXPECT_EQ(error, path + ": field 'window': expected an object, found 720");
}

TEST_F(SettingsTest, UnreadableOrBrokenFilesAreRefused) {
    std::string error;
    EXPECT_FALSE(Settings::Load((dir / "missing.json").string(), "", error));
    EXPECT_NE(error.find("missing.json: cannot be read"), std::string::npos) << error;

    const std::string broken = Write("broken.json", "{\"locale\": \"en\",\n  \"window\": }");
    EXPECT_FALSE(Settings::Load(broken, "", error));
    EXPECT_NE(error.find("broken.json: field 'window': expected valid JSON"), std::string::npos) << error;
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;

    // Valid JSON, but a list at the top level has no field to name, so the message goes straight
    // from the file to what was expected.
    const std::string list = Write("list.json", "[1, 2]");
    EXPECT_FALSE(Settings::Load(list, "", error));
    EXPECT_NE(error.find("list.json: expected an object of settings"), std::string::npos) << error;
}

TEST_F(SettingsTest, OverrideFileChangesOnlyTheFieldsItNames) {
    const std::string shipped = Write("settings.json", ValidSettings().dump());
    // Names only the width inside window. The height has to stay 960 from the first file, so
    // sections are merged field by field; replacing the whole section would lose it.
    const std::string mine = Write("mine.json", R"({"locale": "de_DE.UTF-8", "window": {"width": 720},
                                                   "storeKeyFile": "/tmp/k"})");
    std::string error;
    std::optional<Settings> s = Settings::Load(shipped, mine, error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->locale, "de_DE.UTF-8");
    EXPECT_EQ(s->windowWidth, 720);
    EXPECT_EQ(s->windowHeight, 960);
    EXPECT_EQ(s->storeKeyFile, "/tmp/k");
    EXPECT_EQ(s->adAppId, "app");
}

TEST_F(SettingsTest, BadOverrideIsNamedAndTheShippedFileStillChecked) {
    const std::string shipped = Write("settings.json", ValidSettings().dump());
    struct Case {
        const char* text;
        const char* says;
    };
    // A null in the override counts as a bad value for storePageUrl and does not fall back to the
    // address in the first file.
    const Case cases[] = {
        {R"({"window": {"width": -1}})", "mine.json: field 'window.width'"},
        {R"({"locle": "de_DE.UTF-8"})", "mine.json: field 'locle': not a known setting"},
        {R"({"storePageUrl": null})", "mine.json: field 'storePageUrl'"},
        {"[]", "mine.json: expected an object of settings"},
    };
    for (const Case& c : cases) {
        const std::string mine = Write("mine.json", c.text);
        std::string error;
        // The first file is valid in this loop, so the override alone makes the load fail, and the
        // message has to name mine.json.
        EXPECT_FALSE(Settings::Load(shipped, mine, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " gave: " << error;
    }

    // The override supplies the adAppId that the first file lacks, so the merged result would be
    // complete. The load must still fail and blame settings.json, because a gap there would hurt
    // whoever runs without an override.
    nlohmann::json incomplete = ValidSettings();
    incomplete.erase("adAppId");
    const std::string broken = Write("settings.json", incomplete.dump());
    const std::string mine = Write("mine.json", R"({"adAppId": "x"})");
    std::string error;
    EXPECT_FALSE(Settings::Load(broken, mine, error));
    EXPECT_NE(error.find("settings.json: field 'adAppId'"), std::string::npos) << error;
}
