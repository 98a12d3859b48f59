// Config files written to break the reader: numbers that do not fit, nesting far deeper than any config
// needs, and a parse error deep inside. Each is refused with the file and the field, never a crash.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/config/config_reader.h"
#include "game/config/json_guard.h"
#include "game/config/settings.h"
#include "game/config/tuning.h"
#include "tests/game/config/config_files.h"

namespace {
// Puts depth opening brackets in front of as many closing ones, so Nested(3) is [[[]]]. The text
// stays balanced, which leaves depth as the only reason to refuse it.
std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Adds a named pipe to the folder of the base fixture, for the tests that offer something other
// than a plain file as a key or a config.
class HostileConfigTest : public ConfigFilesTest {
  protected:
    void SetUp() override {
        ConfigFilesTest::SetUp();
        // Mode 0600 lets the owner read it, so a refusal comes from the kind of file and not from
        // its permissions. A failed ASSERT here keeps the test body from running.
        ASSERT_EQ(mkfifo(Fifo().c_str(), 0600), 0);
    }
    std::string Fifo() const { return (dir / "fifo").string(); }
    // Returns the whole file, spaces and line ends included. A missing file gives an empty text,
    // so a comparison with the expected content fails if the file was moved away.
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
        // Searching backwards from position 0 can match only at the start, so the message has to
        // open with the file name and then the field.
        EXPECT_EQ(error.rfind("f.json: field '", 0), 0u) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    std::string error;
    // The outer object is itself one level. With a limit of 32, 1 + 31 levels just fit here, and
    // the 1 + 32 of the next call are one too many.
    EXPECT_TRUE(ParseConfigJson("{\"x\": " + Nested(kMaxJsonDepth - 1) + "}", "f.json", error)) << error;
    EXPECT_FALSE(ParseConfigJson("{\"x\": " + Nested(kMaxJsonDepth) + "}", "f.json", error));
    EXPECT_NE(error.find("expected at most 32 levels of nesting, found deeper nesting"), std::string::npos)
        << error;
}

TEST_F(HostileConfigTest, SettingsOverrideAndTuningRefuseThem) {
    std::string error;
    const std::string override = Write("over.json", R"({"adAppId": 1e999})");
    // The shipped settings come first and the bad file second, so the message has to name
    // over.json, the file at fault.
    EXPECT_FALSE(Settings::Load(Settings::ShippedPath(), override, error));
    EXPECT_NE(error.find("over.json: field 'adAppId': expected a number that fits"), std::string::npos)
        << error;

    const std::string deep = Write("deep.json", "{\"turret\": " + Nested(100000) + "}");
    EXPECT_FALSE(Tuning::Load(deep, error));
    EXPECT_NE(error.find("deep.json: field 'turret"), std::string::npos) << error;
}
TEST_F(HostileConfigTest, FilesNamedBySettingsMustBeWhatTheyClaim) {
    // These are 27 bytes, so the file cannot pass as a key of 32 bytes.
    const std::string notAKey = Write("notes.txt", "my shopping list, not a key");
    const struct {
        std::string text;
        const char* says;
    } cases[] = {
        {R"({"fontPath": "/nonexistent/font.ttf"})", "field 'fontPath': expected a font file that exists"},
        {R"({"storeKeyFile": ")" + notAKey + R"("})",
         "field 'storeKeyFile': expected a key file of 32 bytes"},
        {R"({"storeKeyFile": ")" + dir.string() + R"("})", "not a plain file"},
        {R"({"storeKeyFile": ")" + Fifo() + R"("})", "not a plain file"},
        // A path that cannot hold a key: no file can be made there, or its folders are missing (and are
        // never made outside the data folder).
        {R"({"storeKeyFile": "/proc/k.key"})", "no file can be made in /proc"},
        {R"({"storeKeyFile": ")" + (dir / "missing" / "deeper" / "k.key").string() + R"("})",
         "missing/deeper does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(Settings::Load(Settings::ShippedPath(), Write("mine.json", c.text), error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    // Runs after all the refused loads, so it covers each of them.
    EXPECT_EQ(ReadBack(notAKey), "my shopping list, not a key");  // refused, never moved or written
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    std::string error;
    // The accepted counterpart: nothing here writes new.key, yet its folder exists, so a key path
    // without a file is still a valid setting.
    EXPECT_TRUE(Settings::Load(
        Settings::ShippedPath(),
        Write("mine.json", R"({"storeKeyFile": ")" + (dir / "new.key").string() + R"("})"), error))
        << error;
}

TEST_F(HostileConfigTest, OnlyPlainFilesOfAConfigsSizeAreRead) {
    // A FIFO or a device is refused at once, never waited on or read without end; a file over the cap is
    // refused after one look at its size.
    const std::string huge = (dir / "huge.json").string();
    // Growing a two-byte file fills the rest with zeros, so the test need not write a megabyte
    // itself. One byte over the cap is the smallest size that must be refused.
    std::filesystem::resize_file(Write("huge.json", "{}"), kMaxConfigFileBytes + 1);
    const struct {
        std::string path;
        const char* says;
    } cases[] = {
        {"/dev/zero", "/dev/zero: cannot be read (is not a plain file)"},
        {Fifo(), "cannot be read (is not a plain file)"},
        {huge, "cannot be read (larger than the 1048576 bytes"},
        {(dir / "absent.json").string(), "cannot be read (No such file or directory)"},
    };
    // Each path goes through both loaders, as a settings override and as a tuning table, and both
    // must give the same reason.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_FALSE(Settings::Load(Settings::ShippedPath(), c.path, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_FALSE(Tuning::Load(c.path, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}
}  // namespace
