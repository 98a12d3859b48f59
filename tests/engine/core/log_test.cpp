// Where a line goes: the log file always (once it opens, with what came before), the console only for
// warnings, unless every line is asked for there or the file cannot be opened.
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/scratch.h"

namespace {
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Log, TheFileGetsEveryLineFromTheStartAndTheConsoleOnlyWarnings) {
    const auto dir = ScratchDir("log-split");
    ::testing::internal::CaptureStderr();
    Log("before the file: a note");
    LogWarning("before the file: a warning");
    Logger::OpenFile((dir / "game.log").string());
    Log("a note");
    LogWarning("a warning");
    Logger::SetConsoleEverything(true);
    Log("an echoed note");
    Logger::CloseFile();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "before the file: a warning\na warning\nan echoed note\n");
    EXPECT_EQ(ReadText(dir / "game.log"),
              "before the file: a note\nbefore the file: a warning\na note\na warning\nan echoed note\n");
}

TEST(Log, AFileThatCannotBeOpenedSendsEveryLineToTheConsole) {
    const auto dir = ScratchDir("log-unavailable");
    ::testing::internal::CaptureStderr();
    Log("held for the file");
    LogWarning("shown at once");
    Logger::OpenFile(dir.string());  // a folder: not a file it can write
    Log("after the failed open");
    const std::string console = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(console.find("Cannot open log file"), std::string::npos) << console;
    EXPECT_NE(console.find("held for the file\n"), std::string::npos) << console;
    EXPECT_EQ(console.find("shown at once"), console.rfind("shown at once")) << "shown once: " << console;
    EXPECT_NE(console.find("after the failed open\n"), std::string::npos) << console;
}
}  // namespace
