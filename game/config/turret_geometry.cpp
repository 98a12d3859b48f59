#include "game/config/turret_geometry.h"

#include "game/config/weapon_tuning.h"

int TurretGeometry::MuzzleCount(int type) {
    // A number that names no kind has the single gun's one muzzle.
    switch (TurretType::KindOf(type).value_or(TurretKind::Single)) {
        case TurretKind::Dual:
        case TurretKind::LazorDual:
            return 2;
        case TurretKind::Triple:
            return 3;
        case TurretKind::StayLazor:
            return 0;
        case TurretKind::Single:
        case TurretKind::Lazor:
        case TurretKind::Saw:
        case TurretKind::EMP:
        case TurretKind::Missile:
        case TurretKind::Big:
            return 1;
    }
    return 1;
}

int TurretGeometry::BeamCount(int type) {
    // A number that names no kind has no beam.
    const std::optional<TurretKind> kind = TurretType::KindOf(type);
    if (!kind) return 0;
    switch (*kind) {
        case TurretKind::Lazor:
        case TurretKind::StayLazor:
            return 1;
        case TurretKind::LazorDual:
            return 2;
        case TurretKind::Single:
        case TurretKind::Dual:
        case TurretKind::Saw:
        case TurretKind::Triple:
        case TurretKind::EMP:
        case TurretKind::Missile:
        case TurretKind::Big:
            return 0;
    }
    return 0;
}

const TurretGeometry& TurretGeometry::Of(int type) {
    const TurretGeometryTable& table = WeaponTuning::Get().turretGeometry;
    return table[static_cast<std::size_t>(type >= 0 && type < TurretType::kCount ? type : 0)];
}
