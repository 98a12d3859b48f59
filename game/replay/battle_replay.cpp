#include "game/replay/battle_replay.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/safe_file.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/app_quit.h"
#include "engine/platform/services.h"
#include "engine/routine/delayed_calls.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/store/pref_store.h"
#include "game/battle/battle_outcome.h"
#include "game/battle/battle_startup.h"
#include "game/battle/battle_state_hash.h"
#include "game/replay/build_identity.h"
#include "game/saved/game_data_manager.h"
#include "game/saved/saved_keys.h"
#include "game/saved/turret_data_manager.h"
#include "game/saved/turret_type.h"

namespace {
struct State {
    std::string dataDir;  ///< empty: nothing is recorded
    std::string subfolder;
    std::string current;
    std::optional<ReplayData> replay;
    std::string replayPath;
    int fileCounter = 0;
    std::string verdict;        ///< "match", "differs" or "cut-short" once the replay has told
    long long frameOffset = 0;  ///< the recorded start's frame count minus this run's, at the battle
    bool runEnding = false;     ///< the run stops here (its frame limit, a closed window), not the battle
};
State& S() {
    static State state;
    return state;
}

uint64_t battleStart = 0;  ///< frames begun when the battle scene was built

/// The battle frame now running, 1 for the first after the scene was built (between frames: the last).
int BattleFrame() {
    // If 500 frames had begun when the scene was built, the 501st is battle frame 1.
    return static_cast<int>(World::FramesBegun() - battleStart);
}

std::string NewFileName() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder is the part below a second: a count ending in 45678 gives 678.
    const int millis = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char name[64];
    // Fixed widths with the largest unit first make name order time order, which PruneOldReplays
    // relies on. The counter tells apart names made within one millisecond. `tm_year` counts from
    // 1900 and `tm_mon` from 0, hence the additions.
    std::snprintf(name, sizeof name, "battle-%04d%02d%02d-%02d%02d%02d-%03d-%03d.replay", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis,
                  ++S().fileCounter % 1000);
    return name;
}

/// Keeps the newest `kKept - 1` replays, so the one about to be written makes `kKept`. Only plain files
/// of the folder itself are counted and removed: a link among them is neither followed nor deleted.
void PruneOldReplays(int folderFd) {
    const int listFd = fcntl(folderFd, F_DUPFD_CLOEXEC, 0);
    if (listFd < 0) return;
    DIR* dir = fdopendir(listFd);
    if (!dir) {
        close(listFd);
        return;
    }
    std::vector<std::string> replays;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat info {};
        if (name.size() > 7 && name.ends_with(".replay") &&
            fstatat(folderFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            replays.push_back(name);
    }
    closedir(dir);
    if (static_cast<int>(replays.size()) < BattleReplay::kKept) return;
    std::sort(replays.begin(), replays.end());  // names start with the UTC time, so oldest first
    const std::size_t remove = replays.size() - (BattleReplay::kKept - 1);
    for (std::size_t i = 0; i < remove; ++i) unlinkat(folderFd, replays[i].c_str(), 0);
}

/// Records the battle's inputs and frame deltas as they are taken, and its end.
class BattleRecorder : public Component, public InputObserver {
  public:
    // Owned by the recorder and closed in OnDestroy or after a failed write. Null means that
    // nothing more is written.
    std::FILE* file = nullptr;
    std::string path;

    void Awake() override {
        Input::SetObserver(this);
        focusId_ = Platform::OnFocusLost(&BattleRecorder::FocusLost, this);
    }
    void Update() override {
        // Only a change is written, so deltas of 0.016, 0.016 and 0.033 make two lines, and a line
        // holds until the next one. The starting value of -1 matches no real delta, which gives
        // the first update a line.
        if (Time::unscaledDeltaTime != lastDelta_) {
            lastDelta_ = Time::unscaledDeltaTime;
            Write(ReplayFile::DeltaLine(BattleFrame(), lastDelta_));
        }
    }
    void LateUpdate() override {
        // OnDestroy runs while the battle is being taken down, so the end line uses the frame and
        // hash saved here, at the last LateUpdate.
        lastFrame_ = BattleFrame();
        // Without a battle state the hash counts as 0; Finish falls back to the same value, so the
        // two still compare.
        lastHash_ = BattleStateHash().value_or(0);
    }
    void OnDestroy() override {
        // Both registrations point at this object and must be gone before it is.
        Input::SetObserver(nullptr);
        Platform::UnsubscribeFocusLost(focusId_);
        // Zero means no LateUpdate ran, so there is no finished frame to record as the end.
        if (lastFrame_ > 0) Write(ReplayFile::EndLine(lastFrame_, lastHash_));
        if (file) std::fclose(file);
        file = nullptr;
        // The path may by now belong to another recording, which must stay listed.
        if (S().current == path) S().current.clear();
    }
    void OnPointer(const RawPointerEvent& e) override {
        Write(ReplayFile::InputLine({BattleFrame(), ReplayInput::Kind::Pointer, e}));
    }
    void OnBack() override { Write(ReplayFile::InputLine({BattleFrame(), ReplayInput::Kind::Back, {}})); }

    /// Appends and flushes at once, so a crash keeps everything the battle took before it.
    void Write(const std::string& line) {
        if (!file) return;
        if (std::fwrite(line.data(), 1, line.size(), file) != line.size() || std::fflush(file) != 0) {
            LogWarning("Battle replay {}: writing failed, the recording stops here", path);
            std::fclose(file);
            file = nullptr;
        }
    }

  private:
    static void FocusLost(void* self) {
        auto* recorder = static_cast<BattleRecorder*>(self);
        // The platform reports it between frames: the next frame is the first to see it.
        recorder->Write(ReplayFile::InputLine({BattleFrame() + 1, ReplayInput::Kind::FocusLost, {}}));
    }
    float lastDelta_ = -1;
    int lastFrame_ = 0;
    uint64_t lastHash_ = 0;
    int focusId_ = 0;
};

/// Feeds a replay's inputs one frame ahead (as a finger's events arrive: queued before the frame that
/// takes them) and checks the state hash at the recording's last frame.
class ReplayPlayer : public Component {
  public:
    void LateUpdate() override {
        if (done_) return;
        const ReplayData& data = *S().replay;
        const int frame = BattleFrame();
        if (data.endFrame && frame >= *data.endFrame) {
            Finish(frame);
            return;
        }
        if (!data.endFrame && frame >= LastRecordedFrame(data) + BattleReplay::kRunOnFrames) {
            LogWarning(
                "Replay {}: the recording stops at frame {} without an end (cut short); replayed up to frame "
                "{}",
                S().replayPath, LastRecordedFrame(data), frame);
            done_ = true;
            S().verdict = "cut-short";
            App::RequestQuit(0);
            return;
        }
        QueueInputs(frame + 1);
    }
    void OnDestroy() override {
        if (done_ || !S().replay) return;
        const ReplayData& data = *S().replay;
        if (S().runEnding) {
            // Stopped by the run (--frames, a closed window) before the end: nothing to compare yet.
            if (data.endFrame)
                LogWarning(
                    "Replay {}: the run stopped at frame {}, before the recording's last frame {}: nothing "
                    "was compared",
                    S().replayPath, BattleFrame(), *data.endFrame);
            else
                LogWarning(
                    "Replay {}: the run stopped at frame {}, before the recording's end: nothing was "
                    "compared",
                    S().replayPath, BattleFrame());
        } else if (data.endFrame) {
            S().verdict = "differs";
            LogWarning(
                "Replay {}: the battle closed at frame {}, before the recording's last frame {}: the replay "
                "differs",
                S().replayPath, BattleFrame(), *data.endFrame);
            App::RequestQuit(1);
        }
        done_ = true;
    }

    /// Queues the pointer and back inputs the given frame takes.
    void QueueInputs(int frame) {
        const ReplayData& data = *S().replay;
        // The cursor only moves forward, so the inputs must be in frame order. Focus losses are
        // stepped over here because the delta source delivers them.
        while (cursor_ < data.inputs.size() && data.inputs[cursor_].frame <= frame) {
            const ReplayInput& in = data.inputs[cursor_++];
            if (in.kind == ReplayInput::Kind::Pointer) Input::PushScripted(in.pointer);
            if (in.kind == ReplayInput::Kind::Back) Input::PushBackScripted();
        }
    }

    static int LastRecordedFrame(const ReplayData& data) {
        // Both lists are in frame order, so their last entries are the latest: a last input at 880
        // and a last delta at 900 give 900. With both empty the result is 0.
        int last = 0;
        if (!data.inputs.empty()) last = data.inputs.back().frame;
        if (!data.deltas.empty()) last = std::max(last, data.deltas.back().first);
        return last;
    }

  private:
    void Finish(int frame) {
        done_ = true;
        const ReplayData& data = *S().replay;
        const uint64_t hash = BattleStateHash().value_or(0);
        if (hash == data.endHash && frame == *data.endFrame) {
            S().verdict = "match";
            Log("Replay {}: frame {}, state hash {} matches the recording", S().replayPath, frame, hash);
            App::RequestQuit(0);
        } else {
            S().verdict = "differs";
            LogWarning("Replay {}: frame {}, state hash {} differs from the recording's {}", S().replayPath,
                       frame, hash, data.endHash);
            App::RequestQuit(1);
        }
    }
    std::size_t cursor_ = 0;
    bool done_ = false;
};

// Plain keys copied into a recording; CaptureSaved adds the numbered turret and slot keys itself.
// A saved value that affects the battle but is not captured would come from whatever store the
// replay runs with.
const std::string_view kSavedInts[] = {
    SavedKeys::kCoin,       SavedKeys::kTrophy,         SavedKeys::kAdCount,
    SavedKeys::kPlayerHPLv, SavedKeys::kPlayerAssistLv, SavedKeys::kCountTurret,
    SavedKeys::kDay,        SavedKeys::kPreviousDay,    SavedKeys::kRewardCount};
const std::string_view kSavedBools[] = {SavedKeys::kTutorialFinished, SavedKeys::kRated,
                                        SavedKeys::kIntroOnce, SavedKeys::kEffectOn, SavedKeys::kBGMOn};

void StartRecording() {
    State& s = S();
    // The folder and the file are opened below the data folder without following a link: a link planted
    // there would have old replays deleted and this one written somewhere else.
    OpenResult folder = OpenFolderBelow(s.dataDir, s.subfolder, true);
    if (!folder.Ok()) {
        LogWarning("Battle replay: {}; battles are not recorded this run", folder.error);
        s.dataDir.clear();
        return;
    }
    PruneOldReplays(folder.fd.Get());
    const std::string name = NewFileName();
    const std::string path = s.dataDir + "/" + s.subfolder + "/" + name;

    ReplayData d;
    d.build = BuildIdentity::Build();
    d.tuning = BuildIdentity::Tuning();
    d.seed = Random::SeedValue();
    d.randomState = Random::State();
    d.stage = GameDataManager::Instance ? GameDataManager::Instance->i_selectLevel : 0;
    d.autoplay = BattleStartup::isAutoplay;
    d.exitOnResults = BattleOutcome::isExitOnResults;
    d.startFrame = Time::frameCount;
    d.time = Time::time;
    d.unscaledTime = Time::unscaledTime;
    d.fixedAccumulator = World::FixedAccumulator();
    d.timeScale = Time::timeScale;
    d.deltaTime = Time::deltaTime;
    d.unscaledDeltaTime = Time::unscaledDeltaTime;
    d.screenWidth = Screen::width;
    d.screenHeight = Screen::height;
    BattleReplay::CaptureSaved(PrefStore::Current(), d);

    OpenResult opened = OpenForWriteAt(folder.fd.Get(), name, path, O_EXCL);
    std::FILE* file = opened.Ok() ? fdopen(opened.fd.Get(), "wb") : nullptr;
    if (file) opened.fd.Release();
    GameObject* object = GameObject::Create("BattleRecorder");
    auto* recorder = object->AddComponent<BattleRecorder>();
    recorder->path = path;
    if (!file) {
        LogWarning("Battle replay: {} cannot be written ({}); this battle is not recorded", path,
                   opened.error.empty() ? "cannot be opened" : opened.error);
        return;
    }
    recorder->file = file;
    recorder->Write(ReplayFile::HeaderText(d));
    if (!recorder->file) return;
    s.current = path;
    Log("Battle replay: {}", path);
}

void RestoreBattleStart() {
    const ReplayData& d = *S().replay;
    Random::Seed(d.seed);
    Random::SetState(d.randomState);
    S().frameOffset = static_cast<long long>(d.startFrame) - static_cast<long long>(Time::frameCount);
    Time::frameCount = d.startFrame;
    Time::time = d.time;
    Time::unscaledTime = d.unscaledTime;
    Time::timeScale = d.timeScale;
    Time::deltaTime = d.deltaTime;
    Time::unscaledDeltaTime = d.unscaledDeltaTime;
    World::SetFixedAccumulator(d.fixedAccumulator);
    if (d.screenWidth > 0 && d.screenHeight > 0 &&
        (Screen::width != d.screenWidth || Screen::height != d.screenHeight)) {
        Log("Replay {}: recorded on a {}x{} view, played on {}x{}; input is taken as recorded",
            S().replayPath, d.screenWidth, d.screenHeight, Screen::width, Screen::height);
        Screen::width = d.screenWidth;
        Screen::height = d.screenHeight;
    }
    battleStart = World::FramesBegun();
    // Frame deltas as recorded; a focus loss arrives between frames, as the platform delivers it.
    World::SetDeltaSource([focusCursor = std::size_t{0}](float) mutable {
        const ReplayData& data = *S().replay;
        const int frame = BattleFrame();
        while (focusCursor < data.inputs.size() && data.inputs[focusCursor].frame <= frame) {
            if (data.inputs[focusCursor].kind == ReplayInput::Kind::FocusLost &&
                data.inputs[focusCursor].frame == frame)
                Platform::NotifyFocusLost();
            ++focusCursor;
        }
        return data.DeltaAt(frame);
    });
    GameObject* object = GameObject::Create("ReplayPlayer");
    object->AddComponent<ReplayPlayer>()->QueueInputs(1);
    Log("Replay {}: stage {}, seed {}, {} inputs{}", S().replayPath, d.stage, d.seed, d.inputs.size(),
        d.endFrame ? ", ends at frame " + std::to_string(*d.endFrame) : std::string(", no end recorded"));
}
}  // namespace

namespace BattleReplay {
void SetRecordingFolder(std::string dataDir, std::string subfolder) {
    S().dataDir = std::move(dataDir);
    S().subfolder = std::move(subfolder);
}
bool IsRecording() {
    return !S().dataDir.empty();
}
const std::string& CurrentRecording() {
    return S().current;
}

void StartReplay(ReplayData data, std::string path) {
    S().replay = std::move(data);
    S().replayPath = std::move(path);
    Input::SetScripted(true);
}
bool IsReplaying() {
    return S().replay.has_value();
}
std::string Verdict() {
    if (!S().replay) return {};
    return S().verdict.empty() ? "stopped" : S().verdict;
}
long long FramesRun(long long frameCount) {
    return frameCount - S().frameOffset;
}
void RunEnding() {
    S().runEnding = true;
}

void CaptureSaved(PrefStore& store, ReplayData& into) {
    auto addInt = [&](const std::string& key) {
        if (store.HasKey(key)) into.savedInts.emplace_back(key, store.GetInt(key, 0));
    };
    for (std::string_view key : kSavedInts) addInt(std::string(key));
    for (std::string_view key : kSavedBools)
        if (store.HasKey(key)) into.savedBools.emplace_back(std::string(key), store.GetBool(key, false));
    for (int slot = 0; slot < TurretType::kMaxShipSlots; ++slot) {
        addInt(SavedKeys::Indexed(SavedKeys::kEquippedType, slot));
        addInt(SavedKeys::Indexed(SavedKeys::kEquippedEntry, slot));
    }
    // As many entries as the inventory reads: a stored count past its cap names nothing more.
    const int entries = std::clamp(store.GetInt(SavedKeys::kCountTurret, SavedKeys::kCountTurretDefault), 0,
                                   TurretDataManager::kMaxInventoryEntries);
    for (int entry = 0; entry < entries; ++entry) {
        addInt(SavedKeys::Indexed(SavedKeys::kTurretType, entry));
        addInt(SavedKeys::Indexed(SavedKeys::kTurretLevel, entry));
    }
}

// Writes the recorded keys and removes none, so a key the recording lacks keeps its value in the
// given store. Starting from an empty store gives just the recorded values.
void RestoreSaved(const ReplayData& data, PrefStore& store) {
    for (const auto& [key, value] : data.savedInts) store.SetInt(key, value);
    for (const auto& [key, value] : data.savedBools) store.SetBool(key, value);
}

void OnBattleSceneBuild() {
    // Routines and delayed calls run in slot order: starting every battle from the lowest free slots
    // makes its order independent of the hangar visits before it, in a recording and a replay alike.
    RoutineScheduler::ReuseLowestSlotsFirst();
    DelayedCalls::ReuseLowestSlotsFirst();
    if (S().replay) {
        RestoreBattleStart();
        return;
    }
    battleStart = World::FramesBegun();
    if (!S().dataDir.empty()) StartRecording();
}

void Reset() {
    State& s = S();
    s = State{};
    battleStart = 0;
    Input::SetScripted(false);
    Input::SetObserver(nullptr);
    // The source reads the replay without checking for one, so it must not stay in place after the
    // replay is cleared.
    World::SetDeltaSource(nullptr);
}
}  // namespace BattleReplay
