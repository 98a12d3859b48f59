#include "game/game_setup.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/core/display_settings.h"
#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/platform/local_rewarded_ads.h"
#include "engine/platform/services.h"
#include "engine/platform/set_clock.h"
#include "engine/store/data_dir.h"
#include "engine/store/data_dir_lock.h"
#include "engine/store/memory_pref_store.h"
#include "engine/store/pref_store.h"
#include "engine/store/sqlite_pref_store.h"
#include "game/art/game_art.h"
#include "game/battle/battle_outcome.h"
#include "game/battle/battle_startup.h"
#include "game/battle/battle_state_hash.h"
#include "game/config/startup.h"
#include "game/hangar/hangar_startup.h"
#include "game/replay/battle_replay.h"
#include "game/replay/build_identity.h"
#include "game/saved/battle_rank.h"
#include "game/saved/game_data_manager.h"
#include "game/saved/store_start.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/hangar_scene.h"
#include "game/scenes/intro_scene.h"
#include "game/scenes/load_scene.h"
#include "game/services/local_ad_overlay.h"
#include "game/weapons/battle_stats.h"

namespace {
[[noreturn]] void RefuseToStart(const std::string& message) {
    LogWarning("Cannot start: {}", message);
    std::exit(RefuseRun(kStartupErrorExitCode));
}

// The window opens at the configured size; a configured font sets every text of the game.
void ApplyDisplaySettings(const Settings& settings) {
    DisplaySettings::windowWidth = settings.windowWidth;
    DisplaySettings::windowHeight = settings.windowHeight;
    if (settings.fontPath) DisplaySettings::fontPath = DisplaySettings::boldFontPath = *settings.fontPath;
}

// Before anything is written there: a second game on the same folder stops at once.
void HoldDataFolder(const std::string& dataDir) {
    std::string error;
    switch (DataDirLock::Acquire(dataDir, error)) {
        case DataDirLock::Result::Held:
            return;
        case DataDirLock::Result::InUse:
            LogWarning("Turret Arena is already running with this data folder");
            LogWarning("Data folder: {}", dataDir);
            std::exit(RefuseRun(kAlreadyRunningExitCode));
        case DataDirLock::Result::Failed:
            LogWarning(
                "Cannot hold the data folder for this run ({}); a second game on it would not be stopped",
                error);
            return;
    }
}

// A store that cannot be opened is tried again for about a second (a passing fault often clears); if it
// still cannot, a player chooses on the first screen, and a run with no player is not played at all.
void OpenSavedProgress(const std::string& dataDir, const std::optional<std::string>& keyFile,
                       const AppOptions& options) {
    SqliteStoreOptions storeOptions;
    storeOptions.keyFile = keyFile;
    std::unique_ptr<SqlitePrefStore> store = SqlitePrefStore::OpenRetrying(dataDir, storeOptions);
    if (!store->IsOpen() && (options.headless || options.autoplay)) {
        LogWarning(
            "Cannot start: saved progress cannot be opened ({}); a run that could not be kept is not played",
            store->Problem());
        store.reset();
        std::exit(RefuseRun(kStoreUnavailableExitCode));
    }
    PrefStore::Install(std::move(store));
    // One attempt per press of Retry: the screen stays responsive, and the player can press again.
    StoreStart::SetReopen([dataDir, storeOptions]() -> std::unique_ptr<PrefStore> {
        return SqlitePrefStore::Open(dataDir, storeOptions);
    });
}

void RegisterScenes(const AppOptions& options) {
    RegisterLoadScene();
    GameScene::Register();
    BattleStartup::Setup(options);
    HangarScene::Register();
    HangarStartup::Setup(options);
    IntroScene::Register();
}

// Development flags that act through the data managers, once "Load" has started them.
LoadSceneStart DevelopmentStart(const AppOptions& options, const StartupConfig& config) {
    LoadSceneStart start;
    if (options.scene != "Load") start.scene = options.scene;
    std::optional<int> stage = config.stage;
    std::optional<Loadout> loadout = config.loadout;
    if (stage || loadout) {
        start.afterStartUp = [stage, loadout] {
            if (loadout) ApplyLoadout(*loadout);
            // Loading the data sets the stage to 0, so the flag's stage goes in afterwards.
            if (stage && GameDataManager::Instance) GameDataManager::Instance->i_selectLevel = *stage;
        };
    }
    return start;
}

/// A replay that this build can play faithfully, or the reason to refuse it.
ReplayData LoadReplay(const std::string& path) {
    std::string error;
    std::optional<ReplayData> replay = ReplayFile::Load(path, error);
    if (!replay) RefuseToStart("--replay " + path + ": " + error);
    if (replay->build != BuildIdentity::Build())
        RefuseToStart("--replay " + path + " was recorded by another build of the game (" + replay->build +
                      "; this one is " + BuildIdentity::Build() + ")");
    if (replay->tuning != BuildIdentity::Tuning())
        RefuseToStart("--replay " + path + " was recorded with another version of the tuning files (" +
                      replay->tuning + "; these are " + BuildIdentity::Tuning() + ")");
    return *std::move(replay);
}

// A replay starts from the saved progress it recorded, in memory: the player's own is never touched.
LoadSceneStart ReplayStart(const ReplayData& replay) {
    LoadSceneStart start;
    start.scene = "Game";
    start.afterStartUp = [stage = replay.stage] {
        if (GameDataManager::Instance) GameDataManager::Instance->i_selectLevel = stage;
    };
    return start;
}
}  // namespace

std::string GameSetup(const AppOptions& options) {
    std::string error;
    std::optional<StartupConfig> config = LoadStartupConfig(options, error);
    if (!config) RefuseToStart(error);

    Settings::Install(config->settings);
    NumberFormat::SetLocale(config->settings.locale);
    ApplyDisplaySettings(config->settings);

    const DataDirResult dataDir =
        ResolveDataDir(options.dataDir.empty() ? std::nullopt : std::optional<std::string>(options.dataDir));
    if (!dataDir.Ok()) RefuseToStart("no usable data folder: " + dataDir.error);
    HoldDataFolder(dataDir.path);
    Logger::OpenFile(dataDir.path + "/turret-arena.log");
    std::optional<ReplayData> replay;
    if (!options.replayFile.empty()) replay = LoadReplay(options.replayFile);
    if (replay) {
        auto store = std::make_unique<MemoryPrefStore>();
        BattleReplay::RestoreSaved(*replay, *store);
        PrefStore::Install(std::move(store));
    } else {
        OpenSavedProgress(dataDir.path, config->settings.storeKeyFile, options);
    }

    // --date: the run sees a clock set to that moment, running on from there.
    if (options.date) Platform::Install(std::make_unique<SetClock>(*options.date));

    // The desktop's rewarded ads are our own: a local card drawn by the game, switched by the settings.
    auto ads = std::make_unique<LocalRewardedAds>(
        LocalAdOptions{config->settings.adNoFill, config->settings.adFailToShow});
    ads->SetPresenter(LocalAdOverlay::Present);
    Platform::Install(std::move(ads));

    RegisterScenes(options);
    GameArt::RegisterAll();  // before the app packs the sprite atlas
    if (!options.scene.empty() && !SceneManager::IsRegistered(options.scene)) {
        std::string names;
        for (const std::string& name : SceneManager::RegisteredNames())
            names += (names.empty() ? "" : ", ") + name;
        RefuseToStart("--scene " + options.scene + ": no scene of that name (the scenes: " + names + ")");
    }

    SetLoadSceneDataFolder(dataDir.path);
    SetLoadSceneStart(replay ? ReplayStart(*replay) : DevelopmentStart(options, *config));
    Tuning::Install(std::move(config->tuning));
    ClearBattleRank();
    BattleStats::Reset();
    BattleStats::SetOutputFile(options.statsFile);
    BattleReplay::Reset();
    if (replay) {
        // The recorded run's pilot flags: the pilot's own input is dropped, but it plays the same part.
        BattleStartup::isAutoplay = replay->autoplay;
        BattleOutcome::isExitOnResults = replay->exitOnResults;
        Random::Seed(replay->seed);
        BattleReplay::StartReplay(*std::move(replay), options.replayFile);
    } else {
        BattleReplay::SetRecordingFolder(dataDir.path);
    }
    return "Load";
}

std::string RefusedSummaryLine(int exitCode) {
    return "summary: refused exit=" + std::to_string(exitCode);
}

int RefuseRun(int exitCode) {
    std::printf("%s\n", RefusedSummaryLine(exitCode).c_str());
    std::fflush(stdout);
    return exitCode;
}

std::string GameSummaryLine() {
    std::string line = "summary: scene=" + SceneManager::ActiveSceneName();
    const GameDataManager* data = GameDataManager::Instance;
    if (data && data->i_selectLevel > 0) line += " stage=" + std::to_string(data->i_selectLevel);
    if (std::optional<int> rank = ReportedBattleRank()) line += " rank=" + std::to_string(*rank);
    if (data)
        line += " coins=" + std::to_string(data->i_coin) + " trophies=" + std::to_string(data->i_trophy);
    line += " frames=" + std::to_string(BattleReplay::FramesRun(static_cast<long long>(Time::frameCount)));
    const std::vector<std::string>& scenes = SceneManager::LoadHistory();
    for (std::size_t i = 0; i < scenes.size(); ++i) line += (i == 0 ? " scenes=" : ",") + scenes[i];
    // Autopiloted runs are reproducible: the battle's fingerprint lets two runs be compared.
    if (BattleStartup::isAutoplay || BattleReplay::IsReplaying())
        if (std::optional<uint64_t> hash = BattleStateHash()) line += " hash=" + std::to_string(*hash);
    if (BattleReplay::IsReplaying()) line += " replay=" + BattleReplay::Verdict();
    return line;
}

void GameRunEnding() {
    BattleReplay::RunEnding();
    BattleStats::WriteAtExit(static_cast<int>(Time::frameCount));
}

void GameShutdown() {
    // Without GameRunEnding first (a start-up that failed, a test), what is left is written here.
    BattleStats::WriteAtExit(static_cast<int>(Time::frameCount));
    // Closing the store commits what was saved after the last frame ended (a scene's teardown paying a
    // collected reward, say); the data folder is let go only after that.
    PrefStore::Install(nullptr);
    DataDirLock::Release();
    Logger::CloseFile();
}
