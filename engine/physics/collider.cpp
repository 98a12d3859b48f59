#include "engine/physics/collider.h"

#include <cmath>

#include "engine/physics/collider_registry.h"

namespace {
uint32_t nextSerial = 0;
std::size_t liveColliders = 0;
Physics::DrawnBoxLookup drawnBox = nullptr;

Vector2 WorldCenter(const Transform& t, Vector2 localCenter) {
    // Most colliders sit at their object's origin: skip the rotation of a zero offset.
    if (localCenter == Vector2{}) return t.position();
    return t.TransformPoint(Vector3(localCenter));
}
void FollowSprite(const DrawnBox& drawn, Vector2& size, Vector2& center) {
    // The sprite's pivot sits at the object's origin, so the drawn box is shifted off it
    // (a beam with its pivot at the base reaches out from its turret).
    size = drawn.size;
    center += Vector2{(0.5f - drawn.pivot.x) * size.x, (0.5f - drawn.pivot.y) * size.y};
}
}  // namespace

Collider::Collider(bool isBox) : serial_(++nextSerial), isBox_(isBox) {
    Physics::Registry::Reserve(++liveColliders);
}

Collider::~Collider() {
    --liveColliders;
    // Objects leave the hierarchy before they are freed, so this only guards a missed OnDisable.
    if (proxy >= 0) Physics::Registry::Remove(*this);
}

void Collider::OnEnable() {
    Physics::Registry::Add(*this);
}
void Collider::OnDisable() {
    Physics::Registry::Remove(*this);
}

ColliderShape Collider::WorldShape() const {
    ColliderShape shape;
    shape.isBox = isBox_;
    if (isBox_)
        shape.box = static_cast<const BoxCollider*>(this)->WorldBox();
    else
        shape.circle = static_cast<const CircleCollider*>(this)->WorldCircle();
    return shape;
}

CircleShape CircleCollider::WorldCircle() const {
    const Transform& t = transform();
    Vector3 scale = t.lossyScale();
    return {WorldCenter(t, offset), radius * std::max(std::abs(scale.x), std::abs(scale.y))};
}

BoxShape BoxCollider::WorldBox() const {
    Vector2 localSize = size;
    Vector2 localCenter = offset;
    if (const SpriteRenderer* sprite = followSprite.get(); sprite && drawnBox)
        FollowSprite(drawnBox(*sprite), localSize, localCenter);
    const Transform& t = transform();
    Vector3 scale = t.lossyScale();
    BoxShape box;
    box.center = WorldCenter(t, localCenter);
    box.halfSize = {std::abs(localSize.x * scale.x) * 0.5f, std::abs(localSize.y * scale.y) * 0.5f};
    if (float degrees = t.rotation(); degrees != 0) {
        float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
        box.axisX = {c, s};
        box.axisY = {-s, c};
    }
    return box;
}

void Physics::SetDrawnBoxLookup(DrawnBoxLookup lookup) {
    drawnBox = lookup;
}
