// An unattended career from a fresh start: the pilot shops between battles, and its coin book adds up to
// the balance the store keeps.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "engine/store/sqlite_pref_store.h"
#include "game/saved/saved_keys.h"
#include "tests/support/app_runner.h"
#include "tests/support/scratch.h"

namespace {
// Reaches the final balance by three routes that must agree: the sum of the printed changes, the
// value in the store and the run's summary field.
TEST(ShoppingAppTest, ThreeBattlesBuyATurretAndTheCoinBookMatchesTheSavedBalance) {
    const auto dir = ScratchRoot() / ("ta-shopping-app-" + std::to_string(getpid()));
    // The book starts from the default balance, so a store left under a reused process id would
    // throw the sum off.
    std::filesystem::remove_all(dir);
    const AppRun run =
        RunGame("--headless --autoplay --battles 3 --seed 9 --frames 200000 --data-dir " + dir.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // "Autopilot coins: <source> <signed change>", one line per change the pilot caused or collected.
    const std::set<std::string> sources = {"results", "tutorial", "daily", "gift",
                                           "buy",     "upgrade",  "ship",  "assist"};
    long long book = SavedKeys::kCoinDefault;
    int spends = 0;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find("Autopilot coins: ");
        if (at == std::string::npos) continue;
        // 17 is the length of "Autopilot coins: "; stream extraction accepts the sign, so "buy
        // -300" yields "buy" and -300.
        std::istringstream entry(line.substr(at + 17));
        std::string source;
        long long change = 0;
        ASSERT_TRUE(entry >> source >> change) << line;
        EXPECT_TRUE(sources.count(source)) << line;
        book += change;
        // The comparison adds 1 for a negative change and 0 otherwise.
        spends += change < 0;
    }
    EXPECT_GT(spends, 0) << run.output;

    // Opened only after the game process has ended, so its final writes are what is read.
    const auto store = SqlitePrefStore::Open(dir.string());
    ASSERT_TRUE(store->IsOpen());
    EXPECT_EQ(store->GetInt(SavedKeys::kCoin, -1), book) << run.output;
    EXPECT_EQ(SummaryField(run.output, "coins").value_or(-1), book);
    const int count = store->GetInt(SavedKeys::kCountTurret, 0);
    int bought = 0;
    // The count alone proves no purchase: an entry with a missing or negative type adds nothing,
    // so types 3, -1, 0 give 2.
    for (int n = 0; n < count; ++n)
        bought += store->GetInt(SavedKeys::Indexed(SavedKeys::kTurretType, n), -1) >= 0;
    EXPECT_GE(bought, 1) << "the pilot bought a turret";
    std::filesystem::remove_all(dir);
}
}  // namespace
