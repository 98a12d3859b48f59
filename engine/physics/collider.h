#pragma once
// Trigger colliders placed by their object's world transform. A pair of enabled colliders on active
// objects that begins to overlap in a trigger step produces one OnTriggerEnter on every component
// of each side (and of each side's `alsoNotify` object), with the other collider. Switching a
// collider off and on again while overlapping produces a new enter.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/shapes.h"

class Collider : public Component {
  public:
    Vector2 offset;  ///< local offset from the object's position
    /// One other object whose components also receive this collider's enters (a stun area child).
    Ref<GameObject> alsoNotify;

    ~Collider() override;
    void OnEnable() override;   ///< joins the trigger world
    void OnDisable() override;  ///< leaves it and forgets its current pairs at once
    /// Creation order, used for the fixed order of event delivery.
    uint32_t serial() const { return serial_; }
    bool isBox() const { return isBox_; }
    /// The shape at the object's current world transform.
    ColliderShape WorldShape() const;
    int proxy = -1;  ///< index in the physics world, -1 when not registered

  protected:
    explicit Collider(bool isBox);
    uint32_t serial_ = 0;

  private:
    bool isBox_;
};

class CircleCollider : public Collider {
  public:
    float radius = 0.5f;  ///< world units before the object's scale (largest axis of the scale)

    CircleCollider() : Collider(false) {}
    CircleShape WorldCircle() const;
};

class SpriteRenderer;

/// A sprite's drawn box in its object's local units: size, and pivot from 0 (left, bottom) to 1.
struct DrawnBox {
    Vector2 size{1, 1};
    Vector2 pivot{0.5f, 0.5f};
};

namespace Physics {
/// How a box that follows its sprite is handed the sprite's drawn box. The renderer installs it; until
/// one is installed such a box keeps its own size. Kept across Reset.
using DrawnBoxLookup = DrawnBox (*)(const SpriteRenderer& sprite);
void SetDrawnBoxLookup(DrawnBoxLookup lookup);
}  // namespace Physics

class BoxCollider : public Collider {
  public:
    Vector2 size{1, 1};  ///< world units before the object's scale
    /// When set, the box takes the sprite's drawn size (and pivot) at every trigger step. The sprite
    /// is expected on the collider's own object: the box is placed by this object's transform.
    Ref<SpriteRenderer> followSprite;

    BoxCollider() : Collider(true) {}
    BoxShape WorldBox() const;
};
