#pragma once
// Fixed-loadout runs: `--battle-runs B --stage S --loadout L` plays seeds S0..S0+B-1 (S0 = --seed, 1 by
// default) of one piloted battle each, every one in a process and folder of its own under --data-dir,
// J at a time, and reports the rank of every seed, the median rank and the wins, and from each battle's
// statistics where the shots and the damage went. Written as CSV and JSON into a new folder.
#include "game/config/app_options.h"

int RunBattleRuns(const AppOptions& options);
