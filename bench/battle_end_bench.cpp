// The frame in which a battle ends, as a player meets it: the whole game started on a fresh data
// folder (the encrypted store on disk, the data managers, "Load" then "Game"), a stage-5 battle flown
// by the autopilot with a strong loadout to its end. The end frame commits the results to disk; its
// time against an ordinary frame's is the wait a player sees as the results open.
//   end_frame_ms: the frame in which the results opened; worst_frame_ms: the worst frame of the battle
//   and its results; median_frame_ms: an ordinary frame.
// The data folders go under $TMPDIR (default /tmp); point it at the disk you care about.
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
#include "game/battle/in_game_ui_mgr.h"
#include "game/config/app_options.h"
#include "game/game_setup.h"
#include "game/saved/battle_rank.h"
#include "game/scenes/load_scene.h"

namespace {
int gFolder = 0;

std::filesystem::path FreshFolder() {
    return std::filesystem::temp_directory_path() /
           ("ta-battle-end-" + std::to_string(::getpid()) + "-" + std::to_string(++gFolder));
}
}  // namespace

static void BM_BattleEndOnAFreshFolder(benchmark::State& state) {
    Logger::SetEcho(false);
    double endSum = 0, worstSum = 0, medianSum = 0, framesSum = 0;
    for (auto _ : state) {
        const std::filesystem::path folder = FreshFolder();
        AppOptions options;
        options.headless = true;
        options.seed = 5;
        options.scene = "Game";
        options.stage = 5;
        options.autoplay = true;
        Loadout loadout;  // as the battle benchmark's armed battle: level 5, a 200-point ship
        loadout.types = {0, 0, 6, 6, 1, 1, 9, 9};
        loadout.level = 5;
        loadout.hpLevel = 21;
        options.loadout = loadout;
        options.exitOnResults = true;
        options.dataDir = folder.string();
        App::ResetQuit();
        World::Reset();
        SceneManager::ClearRegistry();
        SceneManager::LoadSceneNow(GameSetup(options));

        std::vector<double> frames;
        double endFrame = -1;
        for (int f = 0; f < 43200 && !App::QuitRequested(); ++f) {
            const bool openBefore = InGameUIMgr::Instance && InGameUIMgr::Instance->resultsOpenCount() > 0;
            const auto t0 = std::chrono::steady_clock::now();
            World::Frame(1 / 60.f);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            frames.push_back(ms);
            if (!openBefore && InGameUIMgr::Instance && InGameUIMgr::Instance->resultsOpenCount() > 0)
                endFrame = ms;
        }
        std::vector<double> sorted = frames;
        std::sort(sorted.begin(), sorted.end());
        endSum += endFrame;
        worstSum += sorted.empty() ? 0 : sorted.back();
        medianSum += sorted.empty() ? 0 : sorted[sorted.size() / 2];
        framesSum += static_cast<double>(frames.size());

        World::Reset();
        SceneManager::ClearRegistry();
        SetLoadSceneStart({});
        ClearBattleRank();
        GameShutdown();
        PrefStore::Install(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["end_frame_ms"] = endSum / n;
    state.counters["worst_frame_ms"] = worstSum / n;
    state.counters["median_frame_ms"] = medianSum / n;
    state.counters["frames"] = framesSum / n;
}
BENCHMARK(BM_BattleEndOnAFreshFolder)->Iterations(5)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
