// An unattended career mounts what it buys: after three battles from a fresh start every mounted slot
// names an owned, unsold turret of the type the slot records, no turret sits in two slots, and the third
// battle's statistics show the mounted kinds firing and hurting enemies.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/saved/saved_keys.h"
#include "tests/support/app_runner.h"
#include "tests/support/scratch.h"

namespace {
/// The saved values as `ta-save dump` shows them; a key it does not list reads as `fallback`.
struct SavedValues {
    nlohmann::json values;
    int Int(const std::string& key, int fallback) const {
        return values.contains(key) && values[key].is_number_integer() ? values[key].get<int>() : fallback;
    }
};
SavedValues Dump(const std::filesystem::path& dir) {
    const std::string out =
        RunExecutable(TA_BINARY_DIR "/ta-save", dir.string() + " dump 2>/dev/null").output;
    return {nlohmann::json::parse(out, nullptr, /*allow_exceptions=*/false)};
}

TEST(SlotsAppTest, ThreeBattlesFromAFreshStartFightWithMountedOwnedTurrets) {
    const auto dir = ScratchRoot() / ("ta-slots-app-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    const auto stats = dir.string() + ".stats.json";
    const AppRun run = RunGame("--headless --autoplay --battles 3 --seed 5 --frames 200000 --data-dir " +
                               dir.string() + " --stats " + stats);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const SavedValues saved = Dump(dir);
    ASSERT_TRUE(saved.values.is_object()) << "ta-save dump";
    const int count = saved.Int(std::string(SavedKeys::kCountTurret), 0);
    std::set<int> seen, kinds;
    for (int slot = 0; slot < 8; ++slot) {
        const int type = saved.Int(SavedKeys::Indexed(SavedKeys::kEquippedType, slot), -1);
        const int entry = saved.Int(SavedKeys::Indexed(SavedKeys::kEquippedEntry, slot), -1);
        if (type < 0) continue;
        ASSERT_GE(entry, 0) << slot;
        ASSERT_LT(entry, count) << slot;
        EXPECT_EQ(saved.Int(SavedKeys::Indexed(SavedKeys::kTurretType, entry), -1), type) << slot;
        EXPECT_GE(saved.Int(SavedKeys::Indexed(SavedKeys::kTurretLevel, entry), -1), 1) << slot;
        EXPECT_TRUE(seen.insert(entry).second) << "entry " << entry << " in two slots";
        kinds.insert(type);
    }
    EXPECT_GE(seen.size(), 2u) << run.output;

    // The last battle's statistics: the pilot's turrets fired, and every turret kind that hurt an enemy
    // is one the ship carries (besides the assist blade under the hull).
    std::ifstream file(stats);
    const nlohmann::json battle = nlohmann::json::parse(file, nullptr, /*allow_exceptions=*/false);
    ASSERT_TRUE(battle.is_object()) << stats;
    EXPECT_GT(battle["playerShots"]["fired"].get<long long>(), 0);
    int hurting = 0;
    for (const auto& [kind, damage] : battle["damageToEnemies"].items()) {
        if (kind == "assist" || damage.get<double>() <= 0) continue;
        EXPECT_TRUE(kinds.count(std::stoi(kind))) << "kind " << kind << " is not mounted";
        ++hurting;
    }
    EXPECT_GT(hurting, 0) << battle.dump();
    std::filesystem::remove_all(dir);
    std::filesystem::remove(stats);
}
}  // namespace
