#pragma once
// The hangar's part of start-up: the development flags that concern the hangar (--autoplay, --battles);
// the game's set-up registers "Upgrade", "Home" and the intro's stand-in beside it.
#include "game/config/app_options.h"

namespace HangarStartup {
inline bool isAutoplay = false;
/// Quit once the hangar opens after this many battles; -1: never.
inline long long battleLimit = -1;

/// Takes the flags; call from the game's set-up.
void Setup(const AppOptions& options);
/// Battles started in this run ("Game" loads so far).
int BattlesStarted();
/// Called when the hangar has been built: asks the loop to end once the battle limit is reached.
void HangarShown();
}  // namespace HangarStartup
