// Hangar visits on set dates: the daily reward pays its first two gifts on two different days, nothing
// on a second visit the same day, and the balance moves by exactly what the pilot collected.
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <string>

#include "engine/store/sqlite_pref_store.h"
#include "game/saved/saved_keys.h"
#include "tests/support/app_runner.h"

namespace {
struct Saved {
    int day, previousDay, coins;
};

Saved ReadSaved(const std::string& dir) {
    auto store = SqlitePrefStore::Open(dir, std::nullopt);
    return {store->GetInt(SavedKeys::kDay, SavedKeys::kDayDefault),
            store->GetInt(SavedKeys::kPreviousDay, SavedKeys::kPreviousDayDefault),
            store->GetInt(SavedKeys::kCoin, SavedKeys::kCoinDefault)};
}

/// Coins the run's log says were granted in the hangar, by source.
struct Grants {
    long daily = 0, gift = 0;
};
Grants GrantsIn(const std::string& output) {
    Grants g;
    const std::regex line(R"(Coins \+(\d+) from the (daily reward|free gift))");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator(); ++it)
        ((*it)[2] == "daily reward" ? g.daily : g.gift) += std::stol((*it)[1]);
    return g;
}

TEST(HangarRewardsAppTest, DailyGiftsFollowTheDateAndTheBalanceMovesByWhatWasCollected) {
    const auto dir = std::filesystem::temp_directory_path() / ("ta-rewards-app-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        auto store = SqlitePrefStore::Open(dir.string(), std::nullopt);
        ASSERT_TRUE(store->IsOpen());
        store->SetBool(SavedKeys::kTutorialFinished, true);
        store->SetBool(SavedKeys::kIntroOnce, true);
    }
    Saved before = ReadSaved(dir.string());
    EXPECT_EQ(before.day, 1);
    EXPECT_EQ(before.previousDay, -1);

    struct Visit {
        const char* date;
        int day, previousDay;
        long daily;
    };
    const Visit visits[] = {
        {"2027-03-05", 2, 5, 10000},
        {"2027-03-05T18:30", 2, 5, 0},
        {"2027-03-06", 3, 6, 25000},
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.date);
        // Long enough for the logo, the popups and the pilot's presses; the battle, if reached, pays nothing yet.
        const AppRun run = RunGame(std::string("--headless --autoplay --seed 3 --frames 900 --date ") + v.date +
                                   " --data-dir " + dir.string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const Saved after = ReadSaved(dir.string());
        EXPECT_EQ(after.day, v.day) << run.output;
        EXPECT_EQ(after.previousDay, v.previousDay) << run.output;
        const Grants grants = GrantsIn(run.output);
        EXPECT_EQ(grants.daily, v.daily) << run.output;
        EXPECT_EQ(after.coins - before.coins, grants.daily + grants.gift) << run.output;
        EXPECT_EQ(SummaryField(run.output, "coins").value_or(-1), after.coins) << run.output;
        before = after;
    }
    std::filesystem::remove_all(dir);
}
}  // namespace
