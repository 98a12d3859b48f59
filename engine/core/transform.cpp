/*
 * Converts points, angles and scales between an object's own frame and the world. Nothing is
 * cached, so a changed ancestor shows in the next read, at the cost of a walk up the hierarchy.
 * World setters store only local values, found by undoing the parents.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, turn, then shift: with scale 2, rotation 90 and position (5, 0), local (1, 0) becomes
    // (2, 0), (0, 2), then (5, 2).
    Vector3 scaled = Vector3::Scale(local, localScale);
    Vector2 turned = Mathf::Rotate({scaled.x, scaled.y}, localRotation_);
    Vector3 inParent{turned.x + localPosition.x, turned.y + localPosition.y, scaled.z + localPosition.z};
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* p = parent();
    // The outermost parent is undone first, the reverse of TransformPoint's order.
    Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    Vector3 d = inParent - localPosition;
    Vector2 unturned = Mathf::Rotate({d.x, d.y}, -localRotation_);
    // An axis scaled to zero has no inverse; returning 0 avoids a division by zero.
    auto safeDiv = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
    return {safeDiv(unturned.x, localScale.x), safeDiv(unturned.y, localScale.y), safeDiv(d.z, localScale.z)};
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

float Transform::rotation() const {
    float r = localRotation_;
    for (const Transform* p = parent(); p; p = p->parent()) r += p->localRotation_;
    return Mathf::Repeat360(r);
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* p = parent();
    // The difference is wrapped when stored: 10 under a parent at 350 gives -340, kept as 20.
    SetLocalRotation(p ? worldDegrees - p->rotation() : worldDegrees);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    for (const Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(s, p->localScale);
    return s;
}

Vector3 Transform::TransformDirection(Vector3 local) const {
    Vector2 turned = Mathf::Rotate({local.x, local.y}, rotation());
    return {turned.x, turned.y, local.z};
}

void Transform::Translate(Vector3 delta, bool selfSpace) {
    SetPosition(position() + (selfSpace ? TransformDirection(delta) : delta));
}
