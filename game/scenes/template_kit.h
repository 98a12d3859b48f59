#pragma once
// Building blocks shared by the turret, shot and ship templates: a sprite part, and the points,
// muzzle flashes and beams placed by art pixel on a turret.
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

class ParticleSystem;
class SpriteRenderer;

namespace TemplateKit {
/// Adds a sprite renderer to `o` drawing `name` at `size` world units, sorted at `order`.
SpriteRenderer* Sprite(GameObject& o, std::string_view name, Vector2 size, int order, Color color = Color::White());

/// A turret drawn 96 px square with its pivot on the base centre, art pixel (48, 40); parts are
/// placed by the art pixel they sit on.
struct TurretFrame {
    float size;       ///< world units across
    float flashSize;  ///< start size of a muzzle flash's particles
    int fxOrder;      ///< sorting order of the muzzle flashes

    /// The local position of art pixel (x, y).
    Vector3 At(float x, float y) const;
    /// An empty child of `turret` at art pixel (x, y).
    GameObject* Point(GameObject& turret, const char* name, float x, float y) const;
    /// A muzzle point at art pixel (x, y) with a short flash burst its weapon plays on each shot.
    ParticleSystem* Muzzle(GameObject& turret, const char* name, float x, float y, Color color) const;
    /// A beam at art pixel (x, y) drawing `sprite` at `size`, with a box trigger that follows the
    /// drawn size.
    SpriteRenderer* Beam(GameObject& turret, const char* name, float x, float y, std::string_view sprite,
                         Vector2 size, int order, bool active) const;
};
}  // namespace TemplateKit
