#pragma once
// The career simulator: `--career N --careers C --jobs J` plays C careers of N battles each, every one in
// a process of its own on a fresh data folder (first run, intro, hangar pilot), J at a time, and reports
// how the economy carried them: per battle number the median and spread of coins, trophies, rank,
// stage, ship hit points and mounted damage; when each stage unlocked; win rate by stage; coins by
// source and sink. Written as CSV, JSON and a PNG plot into a new folder under --data-dir.
#include <string>

#include "game/config/app_options.h"

int RunCareerSimulator(const AppOptions& options);
