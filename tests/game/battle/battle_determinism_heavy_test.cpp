/*
 * Checks that a battle is a pure function of its seed, both for repeated battles in one process
 * and for separate runs of the game binary. Inside the process, a state hash is compared after a
 * fixed number of frames. Across processes, the summary line printed by a headless run is compared
 * as text. Each check also uses a second seed, so a result that ignored the seed would fail.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/battle/battle_data.h"
#include "game/battle/battle_startup.h"
#include "game/battle/battle_state_hash.h"
#include "game/scenes/game_scene.h"
#include "tests/support/scratch.h"

namespace {
/// A seeded autopiloted stage-5 battle with full enemy loadouts: its state hash after `frames`.
uint64_t BattleHash(uint64_t seed, int frames) {
    World::Reset();
    Time::Reset();
    // Seeded before the scene loads, so random draws made while loading are covered too.
    Random::Seed(seed);
    BattleData::Fallback() = {};
    BattleData::Fallback().i_selectLevel = 5;
    BattleStartup::isAutoplay = true;
    GameScene::Register();
    SceneManager::LoadSceneNow(GameScene::kName);
    // A fixed step keeps real time out of the battle; 3600 frames are 60 simulated seconds.
    for (int i = 0; i < frames; ++i) World::Frame(1 / 60.f);
    // Taken before the reset below clears the battle; a missing hash becomes 0.
    const uint64_t h = BattleStateHash().value_or(0);
    World::Reset();
    BattleStartup::isAutoplay = false;
    BattleData::Fallback() = {};
    return h;
}

// Every run resets the world first, so the later runs start from whatever the earlier ones left
// behind (free slots, released routines, trigger state): they must still agree with the first.
TEST(BattleDeterminismTest, SameSeedGivesTheSameBattleAfterAnyEarlierBattle) {
    const uint64_t first = BattleHash(42, 3600);
    const uint64_t other = BattleHash(43, 3600);
    EXPECT_NE(first, other);
    EXPECT_EQ(BattleHash(42, 3600), first);
    EXPECT_EQ(BattleHash(42, 3600), first);
}

std::string SummaryOfRun(int seed) {
    // The process id separates test processes running at once, and the random part separates two
    // runs with the same seed.
    const std::filesystem::path dir =
        ScratchRoot() / ("ta-determinism-" + std::to_string(::getpid()) + "-" + std::to_string(seed) + "-" +
                         std::to_string(std::rand()));
    std::filesystem::create_directories(dir);
    const std::string command =
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " TA_BINARY_DIR
        "/turret-arena --headless --autoplay --seed " +
        std::to_string(seed) +
        " --scene Game --stage 3 --loadout 0,0,6,6,1,1,9,9@3 --exit-on-results --frames 3000 --data-dir " +
        dir.string() + " 2>&1";
    std::string output, summary;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe)) {
            output += buffer.data();
            // Matches at the start of a line; if several lines match, the last one is kept.
            if (std::string(buffer.data()).rfind("summary:", 0) == 0) summary = buffer.data();
        }
        const int status = pclose(pipe);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    }
    std::filesystem::remove_all(dir);
    // Without this, two runs that printed no summary would compare equal as empty strings.
    EXPECT_NE(summary.find(" hash="), std::string::npos) << output;
    return summary;
}

TEST(BattleDeterminismTest, SameSeedGivesTheSameBattleInEveryProcess) {
    const std::string first = SummaryOfRun(11);
    EXPECT_EQ(SummaryOfRun(11), first);
    EXPECT_NE(SummaryOfRun(12), first);
}
}  // namespace
