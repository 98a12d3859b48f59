#pragma once
// Runs of this executable in child processes, J at a time, each with its output in a log file of its
// own: the spawner behind the career simulator and the fixed-loadout battle runs.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/config/app_options.h"

struct ChildRun {
    std::vector<std::string> args;  ///< after the executable's own path
    std::filesystem::path logFile;  ///< stdout and stderr go here
};

/// Starts runs 0..count-1, at most `jobs` at once; `make(i)` describes run i just before it starts and
/// `finished(i, exitCode)` is called as each ends (exit code -1: it could not start or did not exit).
void RunChildren(int count, int jobs, const std::function<ChildRun(int)>& make,
                 const std::function<void(int, int)>& finished);

/// Adds the flags of this run that every child run shares: its settings file and its atlas cache choice
/// (none, or the shared cache folder each child reads and never writes), and --log-console, since a
/// child's output is its log file.
void AddSharedFlags(std::vector<std::string>& args, const AppOptions& options);

/// The cache folder the children of a run under `run` share read-only: the one this run was handed,
/// else `run`/atlas/cache, filled by one short run of this executable that draws and packs the atlas
/// there. Empty (each child draws its own) with --no-atlas-cache or when the atlas cannot be made.
std::string PrepareSharedAtlas(const AppOptions& options, const std::filesystem::path& run);

/// A new folder `<prefix>-<UTC time>` under `parent`; empty with `error` set when it cannot be made.
std::filesystem::path NewRunFolder(const std::string& parent, const std::string& prefix, std::string& error);
