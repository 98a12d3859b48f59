// An unattended career mounts what it buys: after three battles from a fresh start every mounted slot
// names an owned, unsold turret of the type the slot records, and no turret sits in two slots.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/store/sqlite_pref_store.h"
#include "game/saved/saved_keys.h"
#include "tests/support/app_runner.h"

namespace {
TEST(SlotsAppTest, ThreeBattlesFromAFreshStartFightWithMountedOwnedTurrets) {
    const auto dir = std::filesystem::temp_directory_path() / ("ta-slots-app-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    const AppRun run =
        RunGame("--headless --autoplay --battles 3 --seed 5 --frames 200000 --data-dir " + dir.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const auto store = SqlitePrefStore::Open(dir.string());
    ASSERT_TRUE(store->IsOpen());
    const int count = store->GetInt(SavedKeys::kCountTurret, 0);
    std::set<int> seen;
    for (int slot = 0; slot < 8; ++slot) {
        const int type = store->GetInt(SavedKeys::Indexed(SavedKeys::kEquippedType, slot), -1);
        const int entry = store->GetInt(SavedKeys::Indexed(SavedKeys::kEquippedEntry, slot), -1);
        if (type < 0) continue;
        ASSERT_GE(entry, 0) << slot;
        ASSERT_LT(entry, count) << slot;
        EXPECT_EQ(store->GetInt(SavedKeys::Indexed(SavedKeys::kTurretType, entry), -1), type) << slot;
        EXPECT_GE(store->GetInt(SavedKeys::Indexed(SavedKeys::kTurretLevel, entry), -1), 1) << slot;
        EXPECT_TRUE(seen.insert(entry).second) << "entry " << entry << " in two slots";
    }
    EXPECT_GE(seen.size(), 2u) << run.output;
    std::filesystem::remove_all(dir);
}
}  // namespace
