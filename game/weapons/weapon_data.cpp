/*
 * Answers damage and reload queries from the TurretDataManager when one exists, and otherwise from
 * a lazily built set of fallback values. That set takes its reload times from the current tuning,
 * then from the shipped file, then from 1 s. Out-of-range slots and types are answered before any
 * table is touched.
 */
#include "game/weapons/weapon_data.h"

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "game/config/tuning.h"
#include "game/saved/turret_data_manager.h"

namespace WeaponData {
namespace {
// Longer tables pass as well; entries beyond the turret types are ignored by the copy.
bool FullTable(const std::vector<float>& table) {
    return table.size() >= static_cast<std::size_t>(TurretType::kCount);
}
}  // namespace

std::array<float, TurretType::kCount> TuningReloadTimes() {
    std::array<float, TurretType::kCount> out{};
    out.fill(1);
    const std::vector<float>* table = &Tuning::Current().turret.f_reloadTime;
    if (!FullTable(*table)) {
        // Read once: a test or a scene started on its own has installed no tuning.
        static const std::optional<Tuning> shipped = [] {
            std::string error;
            std::optional<Tuning> t = Tuning::Load(Tuning::ShippedPath(), error);
            if (!t) LogWarning("WeaponData: reload times fall back to 1 s: " + error);
            return t;
        }();
        table = shipped ? &shipped->turret.f_reloadTime : nullptr;
    }
    if (table && FullTable(*table))
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = (*table)[i];
    return out;
}

Values& Fallback() {
    // Built at the first call, so its reload times are those of the tuning in use then; a later
    // change of tuning does not reach them.
    static Values values;
    return values;
}

float TurretDMG(int slot) {
    if (slot < 0 || slot >= kSlotCount) return 0;
    auto index = static_cast<std::size_t>(slot);
    // With a manager present, a short damage table gives 0 and does not reach for the fallback,
    // unlike ReloadTime.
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
    // A manager whose table is too short for this type falls through to the fallback entry.
    if (TurretDataManager* turrets = TurretDataManager::Instance)
        if (index < turrets->f_reloadTime.size()) return turrets->f_reloadTime[index];
    return Fallback().f_reloadTime[index];
}
}  // namespace WeaponData
