// A first run played by the pilot from the logo: the intro, the tutorial it follows by the hand, one
// battle, and a saved state that shows the tutorial's turret and a balance the pilot's coin book explains.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/saved/saved_keys.h"
#include "tests/support/app_runner.h"
#include "tests/support/scratch.h"

namespace {
TEST(TutorialAppTest, AFirstRunFollowsTheTutorialAndArmsTheShip) {
    const auto dir = ScratchRoot() / ("ta-tutorial-app-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    const AppRun run =
        RunGame("--headless --autoplay --battles 1 --seed 3 --frames 100000 --data-dir " + dir.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(" scenes=Load,Intro,Upgrade,Game,Upgrade"), std::string::npos) << run.output;

    long long book = SavedKeys::kCoinDefault;
    long long tutorialGrant = 0;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find("Autopilot coins: ");
        if (at == std::string::npos) continue;
        std::istringstream entry(line.substr(at + 17));
        std::string source;
        long long change = 0;
        ASSERT_TRUE(entry >> source >> change) << line;
        book += change;
        if (source == "tutorial") tutorialGrant += change;
    }
    EXPECT_EQ(tutorialGrant, 3000) << run.output;

    // What the save tool shows.
    const std::string out =
        RunExecutable(TA_BINARY_DIR "/ta-save", dir.string() + " dump 2>/dev/null").output;
    const nlohmann::json saved = nlohmann::json::parse(out, nullptr, /*allow_exceptions=*/false);
    ASSERT_TRUE(saved.is_object()) << out;
    EXPECT_EQ(saved.value(std::string(SavedKeys::kTutorialFinished), false), true) << out;
    EXPECT_EQ(saved.value(SavedKeys::Indexed(SavedKeys::kTurretType, 0), -1), 0) << out;
    EXPECT_GE(saved.value(SavedKeys::Indexed(SavedKeys::kTurretLevel, 0), -1), 2) << out;
    EXPECT_EQ(saved.value(SavedKeys::Indexed(SavedKeys::kEquippedType, 7), -1), 0) << out;
    EXPECT_EQ(saved.value(SavedKeys::Indexed(SavedKeys::kEquippedEntry, 7), -1), 0) << out;
    EXPECT_EQ(saved.value(std::string(SavedKeys::kCoin), -1LL), book) << run.output;
    std::filesystem::remove_all(dir);
}
}  // namespace
