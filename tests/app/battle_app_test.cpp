// The real executable plays every stage to its results under the autopilot.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/app_runner.h"
#include "tests/support/scratch.h"

namespace {
// Each stage gets its own process and an emptied data folder, so progress saved on one stage
// cannot affect the next. The seed and loadout are fixed, so the stage is what differs between
// runs.
TEST(BattleAppTest, EveryStageReachesItsEndUnderTheAutopilot) {
    // An upper limit so that a battle that does not end cannot hang the test. Staying strictly
    // below it shows that --exit-on-results ended the run, not the limit.
    constexpr long kBound = 43200;
    for (int stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE(stage);
        const auto dir =
            ScratchRoot() / ("ta-battle-" + std::to_string(getpid()) + "-" + std::to_string(stage));
        std::filesystem::remove_all(dir);
        const AppRun run =
            RunGame("--headless --autoplay --seed 7 --scene Game --stage " + std::to_string(stage) +
                    " --loadout 0,0,6,6,1,1,9,9@3 --exit-on-results --frames " + std::to_string(kBound) +
                    " --data-dir " + dir.string());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const std::optional<long> shown = SummaryField(run.output, "stage"),
                                  rank = SummaryField(run.output, "rank"),
                                  frames = SummaryField(run.output, "frames");
        // All three fields are dereferenced below, so an absent one must stop the test here and
        // show the output.
        ASSERT_TRUE(shown && rank && frames) << run.output;
        EXPECT_EQ(*shown, stage);
        EXPECT_GE(*rank, 1);
        EXPECT_LT(*frames, kBound) << "the battle ended before the frame bound";
        std::filesystem::remove_all(dir);
    }
}
}  // namespace
