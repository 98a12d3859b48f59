#pragma once
// What the weapons and enemy ships read from the turret data manager: damage per ship slot, the
// assist weapon's damage and the reload time per turret type. Without a manager (a scene started on
// its own, unit tests) the fallback values below serve; their reload times are the tuning file's
// (turret.f_reloadTime), the one home of those numbers.
#include <array>

#include "game/saved/turret_type.h"

namespace WeaponData {
constexpr int kSlotCount = 8;

/// The reload table of the tuning in use (the shipped file when none is installed); 1 s for each type
/// when neither has a full table (the problem is logged once).
std::array<float, TurretType::kCount> TuningReloadTimes();

struct Values {
    std::array<float, kSlotCount> f_turretDMG{};  ///< by ship slot 0..7
    float f_assistDMG = 10;
    std::array<float, TurretType::kCount> f_reloadTime = TuningReloadTimes();
};
/// Stand-in for the manager's fields.
Values& Fallback();

/// Damage of one hit from ship slot `slot`; 0 outside 0..7.
float TurretDMG(int slot);
float AssistDMG();
/// Seconds between firings of turret type `type`; 1 s for an unknown type.
float ReloadTime(int type);
}  // namespace WeaponData
