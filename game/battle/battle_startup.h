#pragma once
// The battle's part of start-up: registers "Game", keeps the development flags that concern it
// (--stage, --autoplay, --exit-on-results) and gives the summary line its stage and rank.
#include <string>

#include "engine/platform/app_options.h"

namespace BattleStartup {
inline bool isAutoplay = false;
/// Registers the scene and takes the flags; call from the game's set-up.
void Setup(const AppOptions& options);
/// Applies --stage after the saved data's loading has reset the stage (call right after it).
void AfterDataLoad();
/// " stage=S rank=R" for the fields that apply ("" when no battle ran).
std::string SummaryFields();
}  // namespace BattleStartup
