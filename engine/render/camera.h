#pragma once
// Orthographic camera looking down the screen normal. The world point at the transform's position
// is the screen centre; `orthographicSize` is half the visible height in world units.
#include "engine/core/component.h"
#include "engine/core/math.h"

class Camera : public Component {
  public:
    static inline Camera* main = nullptr;  ///< set on enable, cleared on disable when it is this one

    float orthographicSize = 5;
    Color backgroundColor = Color::Hex(0x0B1020);

    /// Screen pixels (origin bottom-left, y up) → world point (z = 0).
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    Vector2 WorldToScreenPoint(Vector3 world) const;
    /// A displacement in screen pixels → the same displacement in world units (z = 0); where the
    /// camera stands plays no part.
    Vector3 ScreenToWorldVector(Vector2 screenDelta) const;
    /// Half the visible width and height in world units at the current screen size.
    Vector2 HalfExtents() const;

    void OnEnable() override;
    void OnDisable() override;
};
