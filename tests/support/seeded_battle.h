#pragma once
// A seeded, autopiloted battle loaded straight into "Game" (no saved-data managers), shared by
// tests and benchmarks. Without an armed loadout the player's ship flies with empty slots.
#include <array>
#include <cstdint>
#include <optional>

struct ArmedLoadout {
    std::array<int, 8> types{};  ///< turret type per slot (-1 empty)
    int level = 1;
    float shipHP = 100;  ///< the ship's full hit points (95 + 5 per hit-point upgrade)
};

/// A strong loadout of the kind a player brings to stage 5: two single, twin and triple guns and two
/// heavy guns at `level`, on a ship with `shipHP`.
ArmedLoadout StrongLoadout(int level = 5, float shipHP = 200);

/// Resets the world and loads a battle on `stage` with this seed. With a loadout, slot i carries its
/// turret at its level, dealing the damage the shipped tuning gives that type and level.
void StartSeededBattle(int stage, uint64_t seed, const std::optional<ArmedLoadout>& loadout = std::nullopt);
/// Resets the world and the stand-in values the battle read.
void EndSeededBattle();
