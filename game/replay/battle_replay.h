#pragma once
// Every battle is recorded into the data folder's replays/ (the newest 20 kept), and `--replay FILE`
// plays one back: the battle scene's builder calls OnBattleSceneBuild first, which either captures what
// decides the battle and starts the recording, or restores it from the replay and feeds its inputs in
// place of the live ones, frame for frame, until the recording's last frame, where the state hash is
// compared with the recorded one.
#include <string>

#include "game/replay/replay_file.h"

class PrefStore;

namespace BattleReplay {
inline constexpr int kKept = 20;
/// Frames a replay without an end (cut short by a crash) runs on after its last record.
inline constexpr int kRunOnFrames = 3600;

/// Records every battle into `dataDir`/`subfolder`, opened below the data folder without following links
/// (a link or a file in its place turns recording off for the run, with one log line).
void SetRecordingFolder(std::string dataDir, std::string subfolder = "replays");
/// False once recording is off (never set, or refused this run).
bool IsRecording();
/// The file the running battle records into, or empty.
const std::string& CurrentRecording();

/// Plays `data` (read from `path`) at the next battle scene; live input is ignored from now on.
void StartReplay(ReplayData data, std::string path);
bool IsReplaying();
/// How the replay came out: "match", "differs", "cut-short" (a recording without an end, played a while
/// beyond its last input), or "stopped" (the run ended first: nothing compared); empty when not replaying.
std::string Verdict();
/// The frames this run has run, given Time::frameCount (which a replay sets to the recorded battle's).
long long FramesRun(long long frameCount);
/// The run is ending (after its last frame): a replay torn down now was stopped, not closed by the battle.
void RunEnding();

/// The saved progress a battle starts from, as the store holds it.
void CaptureSaved(PrefStore& store, ReplayData& into);
void RestoreSaved(const ReplayData& data, PrefStore& store);

/// First thing the battle scene's builder does.
void OnBattleSceneBuild();

/// Clears recording and replay state (tests and start-up).
void Reset();
}  // namespace BattleReplay
