#pragma once
// Aiming of a multi-barrel gun: each barrel fires along the line from the turret's centre point to its
// muzzle, so the shot's heading and step both come from where the muzzle sits.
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
