#include "game/config/turret_geometry.h"

#include "game/config/turret_kinds.h"
#include "game/config/weapon_tuning.h"

int TurretGeometry::MuzzleCount(int type) {
    // A number that names no kind has the single gun's one muzzle.
    return TurretKinds::Of(TurretType::KindOf(type).value_or(TurretKind::Single)).muzzles;
}

int TurretGeometry::BeamCount(int type) {
    // A number that names no kind has no beam.
    const std::optional<TurretKind> kind = TurretType::KindOf(type);
    return kind ? TurretKinds::Of(*kind).beams : 0;
}

const TurretGeometry& TurretGeometry::Of(int type) {
    const TurretGeometryTable& table = WeaponTuning::Get().turretGeometry;
    return table[static_cast<std::size_t>(type >= 0 && type < TurretType::kCount ? type : 0)];
}
