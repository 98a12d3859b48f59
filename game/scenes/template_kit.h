#pragma once
// Building blocks shared by the turret, shot and ship templates: a sprite part, and the points,
// muzzle flashes and beams placed by art pixel on a turret.
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "game/config/turret_geometry.h"

class ParticleSystem;
class SpriteRenderer;

namespace TemplateKit {
/// Adds a sprite renderer to `o` drawing `name` at `size` world units, sorted at `order`.
SpriteRenderer* Sprite(GameObject& o, std::string_view name, Vector2 size, int order,
                       Color color = Color::White());

/// A turret drawn 96 px square with its pivot on its kind's centre (TurretGeometry); parts are placed
/// by the art pixel they sit on.
struct TurretFrame {
    float size;              ///< world units across
    float flashSize;         ///< start size of a muzzle flash's particles
    int fxOrder;             ///< sorting order of the muzzle flashes
    Vector2 centre{48, 40};  ///< art pixel of the pivot

    /// The same frame around the centre of a kind's geometry.
    TurretFrame Around(const TurretGeometry& geometry) const {
        TurretFrame frame = *this;
        frame.centre = geometry.centre;
        return frame;
    }
    /// The local position of art pixel `pixel`.
    Vector3 At(Vector2 pixel) const;
    /// An empty child of `turret` at art pixel `pixel`.
    GameObject* Point(GameObject& turret, const char* name, Vector2 pixel) const;
    /// A muzzle point at art pixel `pixel` with a short flash burst its weapon plays on each shot.
    ParticleSystem* Muzzle(GameObject& turret, const char* name, Vector2 pixel, Color color) const;
    /// A beam based at art pixel `pixel` drawing `sprite` at `size`, with a box trigger that follows the
    /// drawn size.
    SpriteRenderer* Beam(GameObject& turret, const char* name, Vector2 pixel, std::string_view sprite,
                         Vector2 size, int order, bool active) const;
};
}  // namespace TemplateKit
