// Config files written to break the reader: numbers that do not fit, nesting far deeper than any config
// needs, and a parse error deep inside. Each is refused with the file and the field, never a crash.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "game/config/json_guard.h"
#include "game/config/settings.h"
#include "game/config/tuning.h"
#include "tests/game/config/config_files.h"

namespace {
// Nested(2) gives "[[]]". For a depth of one or more the result is valid JSON, so depth is the
// only reason to refuse it.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

class HostileConfigTest : public ConfigFilesTest {
  protected:
    // Stream buffer iterators do not skip white space, so the comparison with the written text is
    // exact.
    static std::string ReadBack(const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(HostileConfigTest, EveryKindOfBrokenTextNamesItsField) {
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    // The deep nesting row leaves the quote after x open because the reported path may go on with
    // list indexes, as it does in 'a.b[2]'. Indexes count from 0, so [2] is the third number. The
    // empty text has no field to blame and is reported as the top level.
    const Case cases[] = {
        {"overflowing number", R"({"adAppId": 1e999})",
         "field 'adAppId': expected a number that fits, found 1e999"},
        {"overflow in a list", R"({"a": {"b": [1, 2, -1e400]}})",
         "field 'a.b[2]': expected a number that fits"},
        {"deep nesting", "{\"x\": " + Nested(100000) + "}", "field 'x"},
        {"syntax error deep in", R"({"window": {"width": 10,}})",
         "field 'window.width': expected valid JSON"},
        {"empty text", "", "field '(top level)': expected valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(ParseConfigJson(c.text, "f.json", error));
        // A search that may only match at position 0 is a prefix test: the message has to open
        // with the file name and a field.
        EXPECT_EQ(error.rfind("f.json: field '", 0), 0u) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    std::string error;
    // The outer object is a level of its own. With a limit of 32, 31 lists inside it make exactly
    // 32 levels and pass, while 32 lists make 33 and are refused.
    EXPECT_TRUE(ParseConfigJson("{\"x\": " + Nested(kMaxJsonDepth - 1) + "}", "f.json", error)) << error;
    EXPECT_FALSE(ParseConfigJson("{\"x\": " + Nested(kMaxJsonDepth) + "}", "f.json", error));
    // The limit is spelled out in this text, so a change to kMaxJsonDepth needs a change here as
    // well.
    EXPECT_NE(error.find("expected at most 32 levels of nesting, found deeper nesting"), std::string::npos)
        << error;
}

TEST_F(HostileConfigTest, SettingsOverrideAndTuningRefuseThem) {
    std::string error;
    // The base is the shipped file, so the error must name the override, where the bad number
    // stands.
    const std::string override = Write("over.json", R"({"adAppId": 1e999})");
    EXPECT_FALSE(Settings::Load(Settings::ShippedPath(), override, error));
    EXPECT_NE(error.find("over.json: field 'adAppId': expected a number that fits"), std::string::npos)
        << error;

    // The tuning file has no override; it is refused under its own name, and the path again starts
    // at the outermost field.
    const std::string deep = Write("deep.json", "{\"turret\": " + Nested(100000) + "}");
    EXPECT_FALSE(Tuning::Load(deep, error));
    EXPECT_NE(error.find("deep.json: field 'turret"), std::string::npos) << error;
}
TEST_F(HostileConfigTest, FilesNamedBySettingsMustBeWhatTheyClaim) {
    // This text is 27 bytes long, so it cannot pass as a key of 32 bytes. The third case below
    // names the scratch folder itself, which exists but is not a file.
    const std::string notAKey = Write("notes.txt", "my shopping list, not a key");
    const struct {
        std::string text;
        const char* says;
    } cases[] = {
        {R"({"fontPath": "/nonexistent/font.ttf"})", "field 'fontPath': expected a font file that exists"},
        {R"({"storeKeyFile": ")" + notAKey + R"("})",
         "field 'storeKeyFile': expected a key file of 32 bytes"},
        {R"({"storeKeyFile": ")" + dir.string() + R"("})", "not a plain file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        // Write replaces mine.json each time, so each load sees only the text of its own case.
        EXPECT_FALSE(Settings::Load(Settings::ShippedPath(), Write("mine.json", c.text), error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    EXPECT_EQ(ReadBack(notAKey), "my shopping list, not a key");  // refused, never moved or written
}
}  // namespace
