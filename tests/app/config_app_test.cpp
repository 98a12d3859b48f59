// Hostile configuration through the real executable: refused with the file, the field and exit code 2,
// never a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/app_runner.h"
#include "tests/support/store_test_support.h"

namespace {
void WriteText(const std::string& path, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on file before the
    // game is started. An existing file is replaced whole.
    std::ofstream(path) << text;
}

TEST(ConfigApp, HostileSettingsAreRefusedWithExitTwo) {
    StoreTestDir dir;
    const struct {
        const char* name;
        std::string text;
        // Matched directly after the path and ": ", as a prefix of the message: the nesting case
        // leaves its quote open because the reported field may go on deeper than [0][0].
        const char* says;
    } cases[] = {
        {"overflow", R"({"adAppId": 1e999})", "field 'adAppId': expected a number that fits, found 1e999"},
        {"nesting", "{\"window\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
         "field 'window[0][0]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File(std::string(c.name) + ".json");
        WriteText(path, c.text);
        const AppRun run = RunGame("--headless --frames 3 --settings " + path);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(path + ": " + c.says), std::string::npos) << run.output;
    }
}

// A copy of the shipped config with one file spoilt, found through TURRET_ARENA_ASSET_DIR.
TEST(ConfigApp, BadWeaponTuningStopsTheStart) {
    StoreTestDir dir;
    // Without a recursive option this copies only the files directly inside the folder; edits then
    // stay out of the source tree.
    std::filesystem::copy(TA_SOURCE_DIR "/assets/config", dir.File("config"));
    const std::string tuning = dir.File("config/weapon_tuning.json");
    std::ifstream in(tuning);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const std::string field = "\"enemyShipRadius\": ";
    const size_t at = text.find(field);
    // Must stop here: at npos, the sum in the insert below would wrap round to a wrong position.
    ASSERT_NE(at, std::string::npos);
    // Turns `"enemyShipRadius": N` into `"enemyShipRadius": "big", "was": N`. The JSON stays well
    // formed, so the refusal has to come from the value's type, not from a parse error.
    text.insert(at + field.size(), "\"big\", \"was\": ");
    WriteText(tuning, text);
    const AppRun run = RunExecutable(
        "TURRET_ARENA_ASSET_DIR=" + dir.Path() + " " TA_BINARY_DIR "/turret-arena", "--headless --frames 3");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(tuning + ": field 'enemyShipRadius': expected a number"), std::string::npos)
        << run.output;
}
}  // namespace
