#pragma once
// Command-line options of the executable.
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
    bool headless = false;
    long long frames = -1;  ///< quit after this many frames; -1 runs until the window closes
    std::optional<unsigned long long> seed;
    std::string scene;  ///< empty: the default start scene
    std::optional<int> stage;
    bool autoplay = false;
    std::string screenshotFile;
    long long screenshotAt = -1;  ///< frame to capture, counted from 1; -1 when no screenshot
    std::string dataDir;
    std::string settingsFile;
    std::string loadout;  ///< "T0,...,T7[@L]"
    bool exitOnResults = false;
    std::string statsFile;  ///< where a battle's statistics go as JSON; empty: none
    bool help = false;
    std::vector<std::string> errors;  ///< unknown flags or bad values, one message each

    static AppOptions Parse(int argc, char** argv);
    static const char* Usage();
};

/// Asks the main loop to end after the current frame (the game's "quit").
namespace App {
void RequestQuit(int exitCode = 0);
bool QuitRequested();
int ExitCode();
/// Clears a quit request (tests, and the start of a run).
void ResetQuit();
}  // namespace App
