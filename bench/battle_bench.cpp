// A full seeded stage-5 battle, headless, flown by the autopilot against full enemy loadouts: frame
// cost of the simulation (nothing is drawn), speed against real time, and heap allocations: per
// frame once the countdown is over in frames where no ship dies, in the frames where one does, and
// over the whole battle (scene load included).
//   BM_Stage5Battle: as the game runs on the desktop, asking the system every frame whether a network
//     is up (the battle HUD watches it).
//   BM_Stage5BattleSimulation: the same battle with that question answered at once, so the figures
//     are the simulation's alone. Its player has no turrets and loses early with every enemy alive.
//   BM_Stage5ArmedBattle/L: the battle a player plays: a strong loadout (two single, twin and triple
//     guns and two heavy guns at level L, a ship of 200 hit points) flown to its real end, when the
//     results open; `rank` is where the player finished.
// `mallocs_*` count the C library's allocations as well (SDL, SQLite and `operator new` go through it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>

#include "bench/support/alloc_counter.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/desktop_services.h"
#include "engine/platform/fake_services.h"
#include "engine/platform/services.h"
#include "game/battle/enemy_manager.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/in_game_ui_mgr.h"
#include "game/battle/player_move_manager.h"
#include "tests/support/seeded_battle.h"

namespace {
/// Ships still flying: the live enemies and the player's ship while it has hit points.
int ShipsAlive() {
    int n = EnemyManager::Instance ? EnemyManager::Instance->i_enemyLiveCount() : 0;
    if (PlayerMoveManager::Instance && PlayerMoveManager::Instance->f_myHP > 0) ++n;
    return n;
}
}  // namespace

static void RunBattle(benchmark::State& state, const std::optional<ArmedLoadout>& loadout = std::nullopt) {
    Logger::SetEcho(false);
    constexpr int kMaxFrames = 43200;  // 12 minutes: a cap, the battle ends long before
    // The same seeded battle runs several times: the timing figures are those of the fastest run
    // (the least disturbed by other work on the machine), the allocation figures those of the first
    // (cold: every buffer still has to grow) unless a later run allocates more in some frame.
    double bestTotal = 0, worst = 0;
    long long frames = 0, steadyFrames = 0, steadyAllocations = 0, steadyWorst = 0;
    long long deathFrames = 0, deathAllocations = 0, deathWorst = 0, battleAllocations = 0;
    long long steadyMallocs = 0, battleMallocs = 0, enemiesLeft = 0;
    bool first = true;
    for (auto _ : state) {
        const long long start = static_cast<long long>(AllocCounter::Count());
        const long long mallocStart = static_cast<long long>(AllocCounter::MallocCount());
        StartSeededBattle(5, 5, loadout);
        double total = 0;
        long long runFrames = 0;
        for (int f = 0; f < kMaxFrames; ++f) {
            const bool started = InGameManager::Instance && InGameManager::Instance->isGameStart;
            const int aliveBefore = ShipsAlive();
            const long long before = static_cast<long long>(AllocCounter::Count());
            const long long mallocsBefore = static_cast<long long>(AllocCounter::MallocCount());
            const auto t0 = std::chrono::steady_clock::now();
            World::Frame(1 / 60.f);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            const long long allocations = static_cast<long long>(AllocCounter::Count()) - before;
            const long long mallocs = static_cast<long long>(AllocCounter::MallocCount()) - mallocsBefore;
            total += ms;
            worst = std::max(worst, ms);
            ++runFrames;
            if (started && ShipsAlive() != aliveBefore) {
                if (first) ++deathFrames, deathAllocations += allocations;
                deathWorst = std::max(deathWorst, allocations);
            } else if (started) {
                if (first) ++steadyFrames, steadyAllocations += allocations, steadyMallocs += mallocs;
                steadyWorst = std::max(steadyWorst, allocations);
            }
            if (InGameUIMgr::Instance && InGameUIMgr::Instance->resultsOpenCount() > 0) break;
        }
        if (first) {
            battleAllocations = static_cast<long long>(AllocCounter::Count()) - start;
            battleMallocs = static_cast<long long>(AllocCounter::MallocCount()) - mallocStart;
            enemiesLeft = EnemyManager::Instance ? EnemyManager::Instance->i_enemyLiveCount() : -1;
        }
        if (first || total < bestTotal) bestTotal = total, frames = runFrames;
        first = false;
        EndSeededBattle();
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["avg_frame_ms"] = bestTotal / static_cast<double>(frames);
    state.counters["worst_frame_ms"] = worst;
    state.counters["x_real_time"] = (static_cast<double>(frames) / 60.0) / (bestTotal / 1000.0);
    state.counters["steady_allocs_per_frame"] =
        steadyFrames ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0;
    state.counters["steady_allocs_worst_frame"] = static_cast<double>(steadyWorst);
    state.counters["death_frames"] = static_cast<double>(deathFrames);
    state.counters["allocs_per_death_frame"] =
        deathFrames ? static_cast<double>(deathAllocations) / static_cast<double>(deathFrames) : 0;
    state.counters["allocs_worst_death_frame"] = static_cast<double>(deathWorst);
    state.counters["allocs_whole_battle"] = static_cast<double>(battleAllocations);
    if (AllocCounter::CountsMalloc()) {
        state.counters["mallocs_steady_per_frame"] =
            steadyFrames ? static_cast<double>(steadyMallocs) / static_cast<double>(steadyFrames) : 0;
        state.counters["mallocs_whole_battle"] = static_cast<double>(battleMallocs);
    }
    state.counters["rank"] = static_cast<double>(enemiesLeft + 1);
}

static void BM_Stage5Battle(benchmark::State& state) {
    Platform::Install(std::unique_ptr<INetworkStatus>(std::make_unique<InterfaceNetworkStatus>()));
    RunBattle(state);
}
BENCHMARK(BM_Stage5Battle)->Iterations(5)->Unit(benchmark::kMillisecond);

static void BM_Stage5BattleSimulation(benchmark::State& state) {
    Platform::Install(std::unique_ptr<INetworkStatus>(std::make_unique<FakeNetworkStatus>()));
    RunBattle(state);
    Platform::Install(std::unique_ptr<INetworkStatus>(std::make_unique<InterfaceNetworkStatus>()));
}
BENCHMARK(BM_Stage5BattleSimulation)->Iterations(5)->Unit(benchmark::kMillisecond);

static void BM_Stage5ArmedBattle(benchmark::State& state) {
    Platform::Install(std::unique_ptr<INetworkStatus>(std::make_unique<FakeNetworkStatus>()));
    RunBattle(state, StrongLoadout(static_cast<int>(state.range(0))));
    Platform::Install(std::unique_ptr<INetworkStatus>(std::make_unique<InterfaceNetworkStatus>()));
}
BENCHMARK(BM_Stage5ArmedBattle)->Arg(5)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
