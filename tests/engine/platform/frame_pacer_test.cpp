// The frame pacer on fake time: it holds the rate, sleeps through most of each wait whatever the
// system's sleep overshoots by, and never rushes frames to catch up after a long one.
#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {
constexpr double kTick = 1e-9;  // fake clock ticks are nanoseconds

struct FakeTime {
    uint64_t now = 1'000'000'000;
    std::vector<double> lateness;  ///< seconds each sleep oversleeps by, cycled
    std::size_t nextLate = 0;
    int sleeps = 0;

    FramePacer::Clock Clock() {
        return {[this] {
                    now += 1000;  // reading the clock takes a microsecond: spinning passes time
                    return now;
                },
                1'000'000'000,
                [this](double seconds) {
                    ++sleeps;
                    const double late = lateness.empty() ? 0 : lateness[nextLate++ % lateness.size()];
                    now += static_cast<uint64_t>((seconds + late) / kTick);
                }};
    }
    void Work(double seconds) { now += static_cast<uint64_t>(seconds / kTick); }
};
}  // namespace

TEST(FramePacer, HoldsSixtyFramesASecondSpinningOnlyAFractionOfAMillisecond) {
    struct Case {
        const char* sleeper;
        std::vector<double> lateness;
        double maxSpinPerFrame;  ///< seconds
        double maxLateShare;     ///< of frames ending over a millisecond past their deadline
    };
    const Case cases[] = {
        {"exact", {0}, 0.0004, 0.01},
        {"a typical desktop, 60 to 120 us late", {60e-6, 90e-6, 120e-6}, 0.0006, 0.01},
        {"a coarse timer, a millisecond late", {1e-3}, 0.0008, 0.01},
        // A loaded machine: the pacer will not spin for milliseconds to hide its 2 ms wake-ups.
        {"jittery, up to 2 ms late", {0.1e-3, 2e-3, 0.5e-3, 1e-3, 0.2e-3}, 0.0008, 0.25},
    };
    for (const Case& c : cases) {
        FakeTime time;
        time.lateness = c.lateness;
        FramePacer pacer(time.Clock());
        pacer.Wait(60);
        const uint64_t start = time.now;
        constexpr int kFrames = 600;
        int lateFrames = 0;
        uint64_t expected = start;
        for (int f = 0; f < kFrames; ++f) {
            time.Work(0.005);
            pacer.Wait(60);
            expected += static_cast<uint64_t>(1e9 / 60);
            if (time.now > expected + 1'000'000) ++lateFrames;  // a millisecond past its deadline
        }
        const double seconds = static_cast<double>(time.now - start) * kTick;
        EXPECT_NEAR(seconds, kFrames / 60.0, 0.002) << c.sleeper;
        EXPECT_LE(lateFrames, kFrames * c.maxLateShare) << c.sleeper;
        EXPECT_LT(pacer.spunSeconds() / kFrames, c.maxSpinPerFrame) << c.sleeper;
        EXPECT_GT(pacer.sleptSeconds() / kFrames, 0.008) << c.sleeper << ": most of the wait is slept";
    }
}

TEST(FramePacer, ALongFrameRestartsTheScheduleInsteadOfRushingToCatchUp) {
    FakeTime time;
    FramePacer pacer(time.Clock());
    pacer.Wait(60);
    time.Work(0.25);  // a hitch: fifteen frames' worth
    pacer.Wait(60);
    std::vector<uint64_t> ends;
    for (int f = 0; f < 5; ++f) {
        time.Work(0.001);
        pacer.Wait(60);
        ends.push_back(time.now);
    }
    for (std::size_t i = 1; i < ends.size(); ++i)
        EXPECT_NEAR(static_cast<double>(ends[i] - ends[i - 1]) * kTick, 1 / 60.0, 0.0005) << i;
}

TEST(FramePacer, NoTargetRateMeansNoWaitAndRestartForgetsTheSchedule) {
    FakeTime time;
    FramePacer pacer(time.Clock());
    const uint64_t before = time.now;
    pacer.Wait(0);
    pacer.Wait(-1);
    EXPECT_EQ(time.sleeps, 0);
    EXPECT_LT(time.now - before, 10'000u);

    pacer.Wait(60);
    time.Work(1.0);  // minimised for a second
    pacer.Restart();
    const uint64_t back = time.now;
    time.Work(0.002);
    pacer.Wait(60);  // the first frame back is paced from the restart: no wait owed, none skipped
    EXPECT_NEAR(static_cast<double>(time.now - back) * kTick, 1 / 60.0, 0.0005);
}
