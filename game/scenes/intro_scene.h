#pragma once
// The first-run demonstration scene "Intro": a fixed camera on the world origin, the ship and three
// hidden enemy ships, the whole screen as the drag area, the hand guide and the closing caption.
namespace IntroScene {
inline constexpr const char* kName = "Intro";
inline constexpr const char* kCaption = "Well flown! Now build your ship.";
inline constexpr const char* kGuideCaption = "Drag anywhere to steer";
/// Half the visible height in world units.
inline constexpr float kViewHalfHeight = 7;
inline constexpr int kEnemyCount = 3;
void Build();
/// Registers "Intro" with the scene manager.
void Register();
}  // namespace IntroScene
