#pragma once
// The battle's part of start-up: registers "Game" and keeps the development flags that concern it
// (--autoplay, --exit-on-results). --stage goes through the data managers with the other saved-data flags.
#include "game/config/app_options.h"

namespace BattleStartup {
inline bool isAutoplay = false;
/// Registers the scene and takes the flags; call from the game's set-up.
void Setup(const AppOptions& options);
}  // namespace BattleStartup
