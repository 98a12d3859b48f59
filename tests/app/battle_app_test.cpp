// The real executable plays every stage to its results under the autopilot.
#include <unistd.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

namespace {
struct RunResult {
    int exitCode = -1;
    std::string output;
};

RunResult RunGame(const std::string& args) {
    RunResult run;
    const std::string command = std::string(TA_BINARY_DIR "/turret-arena ") + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(BattleAppTest, EveryStageReachesItsEndUnderTheAutopilot) {
    constexpr long kBound = 43200;
    for (int stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE(stage);
        const auto dir = std::filesystem::temp_directory_path() / ("ta-battle-" + std::to_string(getpid()) + "-" + std::to_string(stage));
        std::filesystem::remove_all(dir);
        const RunResult run = RunGame("--headless --autoplay --seed 7 --scene Game --stage " + std::to_string(stage) +
                                " --loadout 0,0,6,6,1,1,9,9@3 --exit-on-results --frames " + std::to_string(kBound) +
                                " --data-dir " + dir.string());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(run.output, m, std::regex(R"(summary: .*stage=(\d+).*rank=(\d+).*frames=(\d+))")))
            << run.output;
        EXPECT_EQ(std::stoi(m[1]), stage);
        EXPECT_GE(std::stoi(m[2]), 1);
        EXPECT_LT(std::stol(m[3]), kBound) << "the battle ended before the frame bound";
        std::filesystem::remove_all(dir);
    }
}
}  // namespace
