// A full seeded stage-5 battle, headless, flown by the autopilot: frame cost, speed against real time,
// and heap allocations per frame once the countdown is over.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "bench/support/alloc_counter.h"
#include "game/battle/battle_data.h"
#include "game/battle/battle_startup.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/in_game_ui_mgr.h"
#include "game/scenes/game_scene.h"


static void BM_Stage5Battle(benchmark::State& state) {
    Logger::SetEcho(false);
    constexpr int kMaxFrames = 43200;
    double worst = 0, total = 0;
    long long frames = 0, steadyFrames = 0, steadyAllocations = 0;
    for (auto _ : state) {
        World::Reset();
        Time::Reset();
        Random::Seed(5);
        BattleData::Fallback().i_selectLevel = 5;
        BattleStartup::isAutoplay = true;
        GameScene::Register();
        SceneManager::LoadSceneNow(GameScene::kName);
        for (int f = 0; f < kMaxFrames; ++f) {
            const bool steady = InGameManager::Instance && InGameManager::Instance->isGameStart;
            const long long before = static_cast<long long>(AllocCounter::Count());
            const auto t0 = std::chrono::steady_clock::now();
            World::Frame(1 / 60.f);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            total += ms;
            worst = std::max(worst, ms);
            ++frames;
            if (steady) {
                ++steadyFrames;
                steadyAllocations += static_cast<long long>(AllocCounter::Count()) - before;
            }
            if (InGameUIMgr::Instance && InGameUIMgr::Instance->resultsOpenCount() > 0) break;
        }
    }
    state.counters["avg_frame_ms"] = total / frames;
    state.counters["worst_frame_ms"] = worst;
    state.counters["x_real_time"] = (frames / 60.0) / (total / 1000.0);
    state.counters["allocs_per_frame"] = steadyFrames ? double(steadyAllocations) / steadyFrames : 0;
}
BENCHMARK(BM_Stage5Battle)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
