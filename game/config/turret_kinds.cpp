/*
 * Supplies one constant record per turret kind, built by a switch and kept in a table indexed by
 * kind. The projectile columns are pointers to members of WeaponTuning, so they name a field
 * rather than hold its numbers, and stay right when another tuning is installed.
 */
#include "game/config/turret_kinds.h"

namespace TurretKinds {
namespace {
constexpr EnemyDamageRule kGunDamage{2, 9, 0};
constexpr EnemyDamageRule kBeamDamage{2, 3, 0};
// The order is perLevel, perStage, base: a level 3 turret on stage 2 deals 5 x 3 + 10 x 2 + 20 =
// 55.
constexpr EnemyDamageRule kHeavyDamage{5, 10, 20};

TurretKindRecord Make(TurretKind kind) {
    switch (kind) {
        case TurretKind::Single:
            return {"single gun", 1, 0, &WeaponTuning::playerNormal, &WeaponTuning::enemyNormal, kGunDamage};
        case TurretKind::Dual:
            return {"twin gun", 2, 0, &WeaponTuning::playerNormal, &WeaponTuning::enemyNormal, kGunDamage};
        case TurretKind::Lazor:
            return {"laser", 1, 1, nullptr, nullptr, kBeamDamage};
        case TurretKind::StayLazor:
            return {"steady laser", 0, 1, nullptr, nullptr, kBeamDamage};
        case TurretKind::LazorDual:
            return {"twin laser", 2, 2, nullptr, nullptr, kBeamDamage};
        case TurretKind::Saw:
            return {"saw", 1, 0, nullptr, nullptr, kBeamDamage};
        case TurretKind::Triple:
            return {"triple gun", 3, 0, &WeaponTuning::playerNormal, &WeaponTuning::enemyNormal, kGunDamage};
        case TurretKind::EMP:
            return {"EMP gun", 1, 0, &WeaponTuning::playerEMP, &WeaponTuning::enemyEMP, kGunDamage};
        case TurretKind::Missile:
            return {"missile launcher",          1,           0, &WeaponTuning::playerMissile,
                    &WeaponTuning::enemyMissile, kHeavyDamage};
        case TurretKind::Big:
            return {"heavy gun", 1, 0, &WeaponTuning::playerBig, &WeaponTuning::enemyBig, kHeavyDamage};
    }
    // Reached only by a value that names no kind; its zero counts and null shots describe a turret
    // without parts.
    return {"?", 0, 0, nullptr, nullptr, {}};
}

struct Table {
    TurretKindRecord records[TurretType::kCount];
    Table() {
        for (int type = 0; type < TurretType::kCount; ++type)
            records[type] = Make(static_cast<TurretKind>(type));
    }
};
}  // namespace

const TurretKindRecord& Of(TurretKind kind) {
    // Built once on the first call and never changed, so returned references stay good while the
    // program runs normally.
    static const Table table;
    return table.records[TurretType::Index(kind)];
}
}  // namespace TurretKinds
