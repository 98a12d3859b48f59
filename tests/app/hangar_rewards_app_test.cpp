// Hangar visits on set dates: the daily reward pays its first two gifts on two different days, nothing
// on a second visit the same day, and the balance moves by exactly what the pilot's coin book lists.
#include <gtest/gtest.h>
#include <unistd.h>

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

/// The pilot's coin book: what each source changed in a run, from its "Autopilot coins: SOURCE +N" lines.
struct Book {
    long daily = 0, total = 0;
};
Book BookOf(const std::string& output) {
    Book book;
    const std::regex line(R"(Autopilot coins: (\w+) ([+-]\d+))");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator();
         ++it) {
        const long change = std::stol((*it)[2]);
        book.total += change;
        if ((*it)[1] == "daily") book.daily += change;
    }
    return book;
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
        // Long enough for the logo, the popups and the pilot's presses and shopping; a battle, if reached,
        // pays nothing yet.
        const AppRun run = RunGame(std::string("--headless --autoplay --seed 3 --frames 900 --date ") +
                                   v.date + " --data-dir " + dir.string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const Saved after = ReadSaved(dir.string());
        EXPECT_EQ(after.day, v.day) << run.output;
        EXPECT_EQ(after.previousDay, v.previousDay) << run.output;
        const Book book = BookOf(run.output);
        EXPECT_EQ(book.daily, v.daily) << run.output;
        EXPECT_EQ(after.coins - before.coins, book.total) << run.output;
        EXPECT_EQ(SummaryField(run.output, "coins").value_or(-1), after.coins) << run.output;
        before = after;
    }
    std::filesystem::remove_all(dir);
}
}  // namespace
