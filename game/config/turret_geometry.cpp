#include "game/config/turret_geometry.h"

#include "game/config/weapon_tuning.h"

int TurretGeometry::MuzzleCount(int type) {
    switch (type) {
        case TurretType::kDual:
        case TurretType::kLazorDual:
            return 2;
        case TurretType::kTriple:
            return 3;
        case TurretType::kStayLazor:
            return 0;
        default:
            return 1;
    }
}

int TurretGeometry::BeamCount(int type) {
    switch (type) {
        case TurretType::kLazor:
        case TurretType::kStayLazor:
            return 1;
        case TurretType::kLazorDual:
            return 2;
        default:
            return 0;
    }
}

const TurretGeometry& TurretGeometry::Of(int type) {
    const TurretGeometryTable& table = WeaponTuning::Get().turretGeometry;
    return table[static_cast<std::size_t>(type >= 0 && type < TurretType::kCount ? type : 0)];
}
