// Hangar visits on set dates: the daily reward pays its first two gifts on two different days, nothing
// on a second visit the same day, and the balance moves by exactly what the pilot's coin book lists.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/support/app_runner.h"
#include "tests/support/store_test_support.h"

namespace {
AppRun TaSave(const std::string& args) {
    return RunExecutable(TA_BINARY_DIR "/ta-save", args);
}

/// A saved whole number as ta-save prints it, or the game's default when the key is not stored.
long Saved(const std::string& dir, const std::string& key, long absent) {
    const AppRun run = RunExecutable(TA_BINARY_DIR "/ta-save", dir + " get " + key + " 2>/dev/null");
    return run.exitCode == 0 ? std::stol(run.output) : absent;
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
    StoreTestDir dir;
    ASSERT_EQ(RunGame("--headless --frames 3 --data-dir " + dir.Path()).exitCode, 0);
    ASSERT_EQ(TaSave(dir.Path() + " set isTutorialFinished true").exitCode, 0);
    ASSERT_EQ(TaSave(dir.Path() + " set isIntroOnce true").exitCode, 0);
    EXPECT_EQ(Saved(dir.Path(), "i_day", 1), 1);
    EXPECT_EQ(Saved(dir.Path(), "I_previus_day", -1), -1);
    long coins = Saved(dir.Path(), "I_coin", 5000);

    struct Visit {
        const char* date;
        long day, previousDay, daily;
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
                                   v.date + " --data-dir " + dir.Path());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(Saved(dir.Path(), "i_day", 1), v.day) << run.output;
        EXPECT_EQ(Saved(dir.Path(), "I_previus_day", -1), v.previousDay) << run.output;
        const Book book = BookOf(run.output);
        EXPECT_EQ(book.daily, v.daily) << run.output;
        const long after = Saved(dir.Path(), "I_coin", 5000);
        EXPECT_EQ(after - coins, book.total) << run.output;
        EXPECT_EQ(SummaryField(run.output, "coins").value_or(-1), after) << run.output;
        coins = after;
    }
}
}  // namespace
