#pragma once
// Where the parts of each turret kind sit, in art pixels of the turret's 96 px square drawing (x to the
// right, y up from the bottom edge, barrels pointing up, the outward direction of its slot). The turret
// art draws from it and both sides' templates place their parts by it; the values live in
// assets/config/weapon_tuning.json ("turretGeometry", one entry per kind in kind order).
#include <array>
#include <vector>

#include "engine/core/math.h"
#include "game/saved/turret_type.h"

struct TurretGeometry {
    /// The pivot the turret turns about and its twin and triple barrels aim from.
    Vector2 centre{48, 40};
    /// Where shots leave (left, right, then centre for the triple gun) or where the saw's blade spins;
    /// a kind has exactly MuzzleCount of them.
    std::vector<Vector2> muzzles;
    /// Where each beam starts (left, right for the twin laser); exactly BeamCount of them.
    std::vector<Vector2> beamBases;
    /// The missile launcher's waiting missile.
    Vector2 loadedMissile{48, 50};

    static int MuzzleCount(int type);
    static int BeamCount(int type);
    /// The geometry in use of turret kind `type` (0..9).
    static const TurretGeometry& Of(int type);
};

using TurretGeometryTable = std::array<TurretGeometry, TurretType::kCount>;
