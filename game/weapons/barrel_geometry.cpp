/*
 * Turns point pairs and offsets into angles and unit steps for aiming.
 */
#include "game/weapons/barrel_geometry.h"

#include <cmath>

// From (0, 0) to (0, 2), atan2 gives 90 degrees.
float GunGetDegree(Vector2 from, Vector2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 180.0f / 3.1415927f;
}

Vector2 GunNormalised(Vector3 offset) {
    Vector2 v{offset.x, offset.y};
    float length = v.Length();
    return length > 0 ? v / length : Vector2{0, 1};
}
