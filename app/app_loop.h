#pragma once
// One run of the game: start-up, the frame loop, the summary line and shutdown.
#include "game/config/app_options.h"

/// Runs the game with parsed, valid options and returns the process exit code.
int RunApp(const AppOptions& options);
