#include "game/weapons/weapon_data.h"

#include "game/saved/turret_data_manager.h"

namespace WeaponData {
Values& Fallback() {
    static Values values;
    return values;
}

float TurretDMG(int slot) {
    if (slot < 0 || slot >= kSlotCount) return 0;
    auto index = static_cast<std::size_t>(slot);
    if (TurretDataManager* turrets = TurretDataManager::Instance)
        return index < turrets->f_turretDMG.size() ? turrets->f_turretDMG[index] : 0;
    return Fallback().f_turretDMG[index];
}

float AssistDMG() {
    if (TurretDataManager* turrets = TurretDataManager::Instance) return turrets->f_assistDMG;
    return Fallback().f_assistDMG;
}

float ReloadTime(int type) {
    if (type < 0 || type >= TurretType::kCount) return 1;
    auto index = static_cast<std::size_t>(type);
    if (TurretDataManager* turrets = TurretDataManager::Instance)
        if (index < turrets->f_reloadTime.size()) return turrets->f_reloadTime[index];
    return Fallback().f_reloadTime[index];
}
}  // namespace WeaponData
