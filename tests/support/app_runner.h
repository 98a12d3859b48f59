#pragma once
// Runs a built executable the way a player's shell would and hands back what it printed, for the
// tests that drive the real game end to end.
#include <optional>
#include <string>

struct AppRun {
    int exitCode = -1;   ///< -1 when it could not start or did not exit normally
    std::string output;  ///< stdout and stderr together
};

/// Runs `executable` with `args` (shell words) on the dummy video and audio drivers; without a
/// --data-dir among them the run keeps its data and atlas cache in a folder of this process's own.
AppRun RunExecutable(const std::string& executable, const std::string& args);

/// The whole number after `name=` on the run's "summary:" line; none when the line or field is missing.
std::optional<long> SummaryField(const std::string& output, const std::string& name);

#ifdef TA_BINARY_DIR
/// Runs the game built with these tests, every log line echoed on the console (--log-console), so a test
/// reads what the run logged from its output.
inline AppRun RunGame(const std::string& args) {
    return RunExecutable(TA_BINARY_DIR "/turret-arena", args + " --log-console");
}
/// Runs the game as a player would: its console carries warnings, errors and the summary only.
inline AppRun RunGameAsPlayer(const std::string& args) {
    return RunExecutable(TA_BINARY_DIR "/turret-arena", args);
}
#endif
