#pragma once
// The battle's part of start-up: the development flags that concern it (--autoplay, --exit-on-results);
// the game's set-up registers the scene "Game" beside it. --stage goes through the data managers with the
// other saved-data flags.
#include "game/config/app_options.h"

namespace BattleStartup {
inline constexpr const char* kSceneName = "Game";
inline bool isAutoplay = false;
/// Takes the flags; call from the game's set-up.
void Setup(const AppOptions& options);
}  // namespace BattleStartup
