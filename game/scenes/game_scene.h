#pragma once
// The battle scene "Game": arena root, player's ship, enemy roster, HUD, pools, camera and background.
namespace GameScene {
inline constexpr const char* kName = "Game";
void Build();
/// Registers "Game" with the scene manager.
void Register();
}  // namespace GameScene
