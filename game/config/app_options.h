#pragma once
// Command-line options of the executable, as the game reads them. They are parsed by the executable
// (app/app_options.cpp); the game only receives them.
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "game/config/pilot_kinds.h"
#include "game/saved/loadout.h"

struct AppOptions {
    bool headless = false;
    // The largest values the counted flags take (README, "Command line"): past them a run would not end
    // in any useful time, or would not fit in memory.
    static constexpr long long kMaxFrames = 1'000'000'000'000;  ///< --frames, --at: 500 years at 60 fps
    static constexpr long long kMaxCareerBattles = 10'000;      ///< --career
    static constexpr long long kMaxCareers = 10'000;            ///< --careers
    static constexpr long long kMaxJobs = 256;                  ///< --jobs
    static constexpr long long kMaxBattleRuns = 1'000'000;      ///< --battle-runs
    static constexpr long long kMaxBattles = 1'000'000;         ///< --battles

    long long frames = -1;  ///< quit after this many frames; -1 runs until the window closes
    std::optional<unsigned long long> seed;
    std::string scene;  ///< empty: the default start scene
    std::optional<int> stage;
    bool autoplay = false;
    std::string screenshotFile;
    long long screenshotAt = -1;  ///< frame to capture, counted from 1; -1 when no screenshot
    std::string dataDir;
    std::string settingsFile;
    std::optional<Loadout> loadout;  ///< from "T0,...,T7[@L[,hp=H][,assist=A]]"
    std::string loadoutSpec;         ///< the --loadout text as given, for runs handed to child processes
    bool exitOnResults = false;
    bool atlasCache = true;      ///< keep the packed sprite atlas in the cache folder between runs
    bool logConsole = false;     ///< every log line on the console too, not only warnings and errors
    std::string sharedAtlasDir;  ///< --atlas-cache-dir: a cache folder other runs share, read, never written
    std::string statsFile;       ///< where a battle's statistics go as JSON; empty: none
    std::string frameTimesFile;  ///< a window's frame durations in ms, one a line; empty: none
    std::string replayFile;      ///< a recorded battle to play back instead of a run; empty: none
    long long career = 0;        ///< battles per simulated career; 0: no simulation
    long long careers = 1;       ///< careers to simulate
    long long jobs = 1;          ///< careers or battle runs played at once, one process each
    long long battleRuns = 0;    ///< seeded single battles of one --stage and --loadout; 0: none
    long long battles = -1;      ///< quit when the hangar opens after this many battles; -1: no limit
    std::optional<PilotKinds::Policy> policy;  ///< how the hangar pilot shops; none: base
    bool allPolicies = false;                  ///< --policies all: the careers once per policy
    std::optional<PilotKinds::Skill> skill;    ///< how the battle pilot flies; none: expert
    std::optional<std::tm> date;  ///< development aid: the local moment the run's clock starts at
    bool help = false;
    std::vector<std::string> errors;  ///< unknown flags or bad values, one message each

    /// Defined by the executable (app/app_options.cpp).
    static AppOptions Parse(int argc, char** argv);
    static const char* Usage();
};
