#pragma once
// The game's side of start-up: registers its scenes and long-lived managers from the options,
// and reports what a run did in the exit line.
#include <string>

#include "game/config/app_options.h"

/// Registers every scene; returns the name of the first scene to load.
std::string GameSetup(const AppOptions& options);
/// "summary: scene=... stage=... rank=... coins=... trophies=... frames=... scenes=... hash=..." (fields
/// that apply; scenes: every scene loaded, in order; hash: the battle's state fingerprint, only with
/// --autoplay while a battle runs).
std::string GameSummaryLine();
/// "summary: refused exit=N": the line a run refused before it began (a usage error, a bad file, no
/// display, a data folder in use) ends with, after its reason on the console.
std::string RefusedSummaryLine(int exitCode);
/// Prints RefusedSummaryLine and returns `exitCode`.
int RefuseRun(int exitCode);
/// The run's last frame is done, before the world is torn down (which restarts the frame count): a
/// battle still running writes its statistics as it stands, with the frames the run completed.
void GameRunEnding();
/// Tears down game state before exit: commits and closes the store, lets go of the data folder.
void GameShutdown();
