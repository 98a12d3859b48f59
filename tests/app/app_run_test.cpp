// Runs the real executable headless and checks what it reports.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/app_runner.h"

TEST(AppRun, HeadlessRunEndsWithASummaryLine) {
    const AppRun r = RunGame("--headless --frames 30 --seed 1");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("summary: "), std::string::npos) << r.output;
    // The run reports as many frames as --frames asked for, so it neither stopped early nor ran
    // on.
    EXPECT_NE(r.output.find("frames=30"), std::string::npos) << r.output;
}

TEST(AppRun, BadFlagsExitWithTwoAndSayWhy) {
    const AppRun r = RunGame("--headless --frames soon");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("--frames: expected a whole number"), std::string::npos) << r.output;
    // A refused start still prints a summary line, so a script that looks for one finds the exit
    // code there too.
    EXPECT_NE(r.output.find("summary: refused exit=2"), std::string::npos) << r.output;
}
