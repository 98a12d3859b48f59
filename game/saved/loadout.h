#pragma once
// A development loadout, "T0,...,T7[@L[,hp=H][,assist=A]]": slot i gets a new turret of type Ti (-1
// leaves the slot empty), upgraded to level L (default 1); hp and assist set the ship's hit-point and
// assist levels (default: left as saved). Applied through the data managers as the hangar would do it,
// but free of charge.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/saved/turret_type.h"

struct Loadout {
    static constexpr int kMaxLevel = 100;
    std::array<int, TurretType::kMaxShipSlots> types{};
    int level = 1;
    std::optional<int> hpLevel;      ///< 1..kMaxLevel
    std::optional<int> assistLevel;  ///< 1..kMaxLevel
};

/// Parses a spec; on a bad one returns nothing and sets `error` to what is wrong.
std::optional<Loadout> ParseLoadout(std::string_view spec, std::string& error);

/// Buys, upgrades and mounts the loadout. Needs the three data managers; logs and does nothing without.
void ApplyLoadout(const Loadout& loadout);
