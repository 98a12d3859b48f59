#pragma once
// Every picture the game draws, handed to the sprite library before its atlas is built.
namespace GameArt {
/// Registers the battle, enemy and turret pictures once; later calls do nothing.
void RegisterAll();
/// Registers every picture into a library that was reset since, whatever was registered before.
void RegisterAgain();
}  // namespace GameArt
