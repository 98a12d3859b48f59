// A hangar visit with a large turret inventory, as a player meets it: the whole game started on a data
// folder whose store holds N owned turrets (the intro and tutorial done), opening "Upgrade" and staying
// two seconds. Where the inventory cap sits is read off these figures.
//   load_ms: the start-up with the store's loading; open_frame_ms: the worst frame of the visit (the one
//   that builds the cards); median_frame_ms: an ordinary frame of the visit, against 16.7 ms at 60 fps.
// The data folders go under $TMPDIR (default /tmp).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/platform/app_quit.h"
#include "engine/store/pref_store.h"
#include "engine/store/sqlite_pref_store.h"
#include "game/config/app_options.h"
#include "game/game_setup.h"
#include "game/saved/saved_keys.h"
#include "game/scenes/load_scene.h"

namespace {
int gFolder = 0;

std::filesystem::path StoreWithInventory(int entries) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("ta-inventory-" + std::to_string(::getpid()) + "-" + std::to_string(++gFolder));
    std::filesystem::create_directories(folder);
    auto store = SqlitePrefStore::Open(folder.string());
    store->SetBool(SavedKeys::kIntroOnce, true);
    store->SetBool(SavedKeys::kTutorialFinished, true);
    for (int n = 0; n < entries; ++n) {
        store->SetInt(SavedKeys::Indexed(SavedKeys::kTurretType, n), n % 10);
        store->SetInt(SavedKeys::Indexed(SavedKeys::kTurretLevel, n), 1 + n % 7);
    }
    store->SetInt(SavedKeys::kCountTurret, entries);
    store->Commit();
    return folder;
}

double Ms(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}
}  // namespace

static void BM_HangarVisitWithInventory(benchmark::State& state) {
    Logger::SetEcho(false);
    const int entries = static_cast<int>(state.range(0));
    double loadSum = 0, worstSum = 0, medianSum = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path folder = StoreWithInventory(entries);
        state.ResumeTiming();
        AppOptions options;
        options.headless = true;
        options.seed = 5;
        options.scene = "Upgrade";
        options.dataDir = folder.string();
        App::ResetQuit();
        World::Reset();
        SceneManager::ClearRegistry();
        const auto started = std::chrono::steady_clock::now();
        SceneManager::LoadSceneNow(GameSetup(options));
        World::Frame(1 / 60.f);  // "Load" wakes the managers, which read the whole inventory
        loadSum += Ms(started);

        std::vector<double> frames;
        for (int f = 0; f < 120; ++f) {
            const auto t0 = std::chrono::steady_clock::now();
            World::Frame(1 / 60.f);
            frames.push_back(Ms(t0));
        }
        std::sort(frames.begin(), frames.end());
        worstSum += frames.back();
        medianSum += frames[frames.size() / 2];

        World::Reset();
        SceneManager::ClearRegistry();
        SetLoadSceneStart({});
        GameShutdown();
        PrefStore::Install(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["load_ms"] = loadSum / n;
    state.counters["open_frame_ms"] = worstSum / n;
    state.counters["median_frame_ms"] = medianSum / n;
}
BENCHMARK(BM_HangarVisitWithInventory)
    ->Arg(10)
    ->Arg(100)
    ->Arg(300)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
