#pragma once
// The battle scene "Game": arena root, player's ship, enemy roster, HUD, pools, camera and background.
#include "game/battle/battle_startup.h"

namespace GameScene {
inline constexpr const char* kName = BattleStartup::kSceneName;
void Build();
/// Registers "Game" with the scene manager.
void Register();
}  // namespace GameScene
