// Runs the real executable headless and checks what it reports.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <string>

namespace {
struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

RunResult RunGame(const std::string& args) {
    const std::string command =
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " TA_BINARY_DIR "/turret-arena " + args + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
}  // namespace

TEST(AppRun, HeadlessRunEndsWithASummaryLine) {
    const RunResult r = RunGame("--headless --frames 30 --seed 1");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("summary: "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("frames=30"), std::string::npos) << r.output;
}

TEST(AppRun, BadFlagsExitWithTwoAndSayWhy) {
    const RunResult r = RunGame("--headless --frames soon");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("--frames: expected a whole number"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("summary:"), std::string::npos);
}
