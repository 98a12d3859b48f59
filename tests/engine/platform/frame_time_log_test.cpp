// The frame-time log's summary (worst, 99th percentile by nearest rank, frames over a threshold) and
// its file.
#include "engine/platform/frame_time_log.h"
#include "tests/support/scratch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

TEST(FrameTimeLog, SummarisesWorstPercentileAndSlowFrames) {
    struct Case {
        const char* name;
        std::vector<double> millis;
        double worst, p99;
        std::size_t over20;
    };
    std::vector<double> steady(100, 16.7);
    steady[50] = 25;  // the worst; the 99th of 100 sorted frames is the next one
    steady[51] = 20;  // exactly at the threshold is not over it
    const Case cases[] = {
        {"empty", {}, 0, 0, 0},
        {"one frame", {21}, 21, 21, 1},
        {"two stutters in a hundred", steady, 25, 20, 1},
    };
    for (const Case& c : cases) {
        FrameTimeLog log(4);
        for (double ms : c.millis) log.Add(ms / 1000.0, 0.001);
        const FrameTimeLog::Summary s = log.Summarise(20.0);
        EXPECT_EQ(s.frames, c.millis.size()) << c.name;
        EXPECT_NEAR(s.worstMs, c.worst, 1e-9) << c.name;
        EXPECT_NEAR(s.p99Ms, c.p99, 1e-9) << c.name;
        EXPECT_EQ(s.over, c.over20) << c.name;
    }
}

TEST(FrameTimeLog, WritesOneLineAFrameAndReportsAFailedWrite) {
    FrameTimeLog log;
    log.Add(0.0167, 0.004);
    log.Add(0.02, 0.0125);
    const std::string path =
        (ScratchRoot().string() + "/") + "frame-times-" + std::to_string(getpid()) + ".txt";
    std::string error;
    ASSERT_TRUE(log.Write(path, error)) << error;
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"16.700 4.000", "20.000 12.500"}));
    std::remove(path.c_str());

    EXPECT_FALSE(log.Write("/nonexistent-dir/times.txt", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(log.Write("/dev/full", error));
}
