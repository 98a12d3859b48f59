// What a person running the game sees: warnings, errors and the summary on the console, every line in
// the log file (the game's own lines included, which only --log-console echoes), and a run with no
// display told how to go on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/app_runner.h"
#include "tests/support/scratch.h"

namespace fs = std::filesystem;

namespace {
std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

TEST(ConsoleApp, TheGamesLinesGoToTheLogFileAndWarningsToBoth) {
    const fs::path dir = ScratchDir("console");
    // A locale no machine has: a warning, logged before the log file opens.
    const fs::path settings = dir / "settings.json";
    std::ofstream(settings) << R"({"locale": "xx_XX.UTF-8"})";
    const AppRun run = RunGameAsPlayer(
        "--headless --autoplay --seed 5 --scene Game --stage 1 --loadout 9,9,8,8,6,6,3,3@8 --exit-on-results "
        "--frames 43200 --settings " +
        settings.string() + " --data-dir " + (dir / "data").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string log = ReadText(dir / "data" / "turret-arena.log");
    for (const char* line :
         {"Battle replay: ", "LeaderBoard Report Score: ",
          "****GoogleplayService Leaderboard Report Success****", "resultCoinValue ==  "}) {
        EXPECT_EQ(run.output.find(line), std::string::npos) << line << "\n" << run.output;
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    }
    const std::string warning = "Number format: locale \"xx_XX.UTF-8\" is not installed";
    EXPECT_NE(run.output.find(warning), std::string::npos) << run.output;
    EXPECT_NE(log.find(warning), std::string::npos) << log;
    EXPECT_NE(run.output.find("summary: scene=Game stage=1"), std::string::npos) << run.output;
}

TEST(ConsoleApp, NoDisplayTellsHowToGoOnAndExitsWithTwo) {
    const AppRun run =
        RunExecutable("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " TA_BINARY_DIR "/turret-arena",
                      "--frames 30");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("No display found: set DISPLAY, or run with --headless"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("summary: refused exit=2"), std::string::npos) << run.output;
}
