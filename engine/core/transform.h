#pragma once
// Placement of a GameObject: local position, rotation about the screen normal (degrees, CCW) and
// scale, relative to the parent. World values are derived on demand by walking up the parents.
#include "engine/core/math.h"

class GameObject;

class Transform {
  public:
    Vector3 localPosition;
    Vector3 localScale{1, 1, 1};

    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const;

    float localRotation() const { return localRotation_; }  ///< in [0, 360)
    void SetLocalRotation(float degrees) { localRotation_ = Mathf::Repeat360(degrees); }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotation() const;  ///< world rotation in [0, 360)
    void SetRotation(float worldDegrees);
    Vector3 lossyScale() const;

    /// Local point → world (parent chain's scale, rotation and position applied).
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    /// Turns a direction by the world rotation only.
    Vector3 TransformDirection(Vector3 local) const;
    Vector3 right() const { return TransformDirection({1, 0, 0}); }
    Vector3 up() const { return TransformDirection({0, 1, 0}); }
    /// Moves by `delta`; in its own frame the step is turned by the world rotation, never scaled.
    void Translate(Vector3 delta, bool selfSpace = true);

  private:
    GameObject* owner_;
    float localRotation_ = 0;
};
