#pragma once
// Aiming of a multi-barrel gun: each barrel fires along the line from the turret's centre point to its
// muzzle, so the shot's heading and step both come from where the muzzle sits.
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

/// Direction from one world point to another, degrees counter-clockwise from +x.
float GunGetDegree(Vector2 from, Vector2 to);
/// Normalised x/y of a local offset; (0, 1) for a zero offset.
Vector2 GunNormalised(Vector3 offset);

/// Sets `heading` (degrees, 0 = straight up) from the world positions of `centre` and `muzzle`, and
/// `step` from their local offset.
inline void AimBarrel(const Transform& centre, const Transform& muzzle, float& heading, Vector2& step) {
    heading = GunGetDegree(centre.position(), muzzle.position()) - 90;
    step = GunNormalised(muzzle.localPosition - centre.localPosition);
}

/// Aims both barrels of a twin gun (either side's: `trCenterPosition`, `ptcl_fireL`/`ptcl_fireR`,
/// `zL`/`zR`, `moveDirL`/`moveDirR`); does nothing while a part is missing.
template <class Gun>
void AimTwinBarrels(Gun& gun) {
    GameObject* centre = gun.trCenterPosition.get();
    auto* left = gun.ptcl_fireL.get();
    auto* right = gun.ptcl_fireR.get();
    if (!centre || !left || !right) return;
    AimBarrel(centre->transform, left->transform(), gun.zL, gun.moveDirL);
    AimBarrel(centre->transform, right->transform(), gun.zR, gun.moveDirR);
}

/// Aims the three barrels of a triple gun: the twin pair plus the centre barrel at `trCenterFire`.
template <class Gun>
void AimTripleBarrels(Gun& gun) {
    GameObject* centre = gun.trCenterPosition.get();
    GameObject* middle = gun.trCenterFire.get();
    if (!centre || !middle || !gun.ptcl_fireL.get() || !gun.ptcl_fireR.get()) return;
    AimTwinBarrels(gun);
    AimBarrel(centre->transform, middle->transform, gun.zC, gun.moveDirC);
}
