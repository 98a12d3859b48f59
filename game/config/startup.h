#pragma once
// The checks and preparation of a run's start-up that can fail, apart from opening anything: the
// settings (with --settings), the tuning and --stage (--loadout is checked where the command line is
// parsed). GameSetup refuses to start on an error.
#include <optional>
#include <string>

#include "game/config/app_options.h"
#include "game/config/settings.h"
#include "game/config/tuning.h"
#include "game/saved/loadout.h"

struct StartupConfig {
    Settings settings;
    Tuning tuning;
    std::optional<int> stage;
    std::optional<Loadout> loadout;
};

/// A usage error, a bad configuration file, or no display for a windowed run.
inline constexpr int kStartupErrorExitCode = 2;
/// Another game holds the data folder.
inline constexpr int kAlreadyRunningExitCode = 3;
/// Saved progress cannot be opened (after the retries) in a headless or piloted run, which has no one to
/// ask whether to play without saving: such a run is not played, since it could not be kept.
inline constexpr int kStoreUnavailableExitCode = 4;

/// Reads and checks everything; on a problem returns nothing and sets `error` (one line per problem).
std::optional<StartupConfig> LoadStartupConfig(const AppOptions& options, std::string& error);
