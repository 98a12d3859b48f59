#include "game/weapons/weapon_data.h"

namespace WeaponData {
Values& Fallback() {
    static Values values;
    return values;
}

float TurretDMG(int slot) {
    if (slot < 0 || slot >= kSlotCount) return 0;
    return Fallback().f_turretDMG[static_cast<std::size_t>(slot)];
}

float AssistDMG() { return Fallback().f_assistDMG; }

float ReloadTime(int type) {
    if (type < 0 || type >= TurretType::kCount) return 1;
    return Fallback().f_reloadTime[static_cast<std::size_t>(type)];
}
}  // namespace WeaponData
