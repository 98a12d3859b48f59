#pragma once
// World-space trigger shapes (circles and oriented boxes) and their exact overlap tests.
// Touching counts as overlapping. Inline: these run in the trigger step's inner loop.
#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

struct CircleShape {
    Vector2 center;
    float radius = 0;
};

/// A turned box: `axisX` and `axisY` are unit and perpendicular, `halfSize` is measured along them.
struct BoxShape {
    Vector2 center;
    Vector2 axisX{1, 0};
    Vector2 axisY{0, 1};
    Vector2 halfSize;
};

/// Axis-aligned bounds, for the broadphase.
struct Bounds {
    Vector2 min, max;
};

namespace Shapes {
/// A world point in the box's own frame (origin at its centre, along its axes).
inline Vector2 ToBoxFrame(const BoxShape& box, Vector2 point) {
    Vector2 d = point - box.center;
    return {Vector2::Dot(d, box.axisX), Vector2::Dot(d, box.axisY)};
}

inline bool Overlaps(const CircleShape& a, const CircleShape& b) {
    float reach = a.radius + b.radius;
    return (a.center - b.center).SqrLength() <= reach * reach;
}

inline bool Overlaps(const CircleShape& circle, const BoxShape& box) {
    // Distance from the circle's centre to the nearest point of the box, in the box's frame.
    Vector2 p = ToBoxFrame(box, circle.center);
    float dx = std::max(std::abs(p.x) - box.halfSize.x, 0.0f);
    float dy = std::max(std::abs(p.y) - box.halfSize.y, 0.0f);
    return dx * dx + dy * dy <= circle.radius * circle.radius;
}
inline bool Overlaps(const BoxShape& box, const CircleShape& circle) {
    return Overlaps(circle, box);
}

inline bool Overlaps(const BoxShape& a, const BoxShape& b) {
    // Separating axis test: for two boxes the candidate axes are the four edge normals.
    const Vector2 d = b.center - a.center;
    const float r00 = std::abs(Vector2::Dot(a.axisX, b.axisX)),
                r01 = std::abs(Vector2::Dot(a.axisX, b.axisY));
    const float r10 = std::abs(Vector2::Dot(a.axisY, b.axisX)),
                r11 = std::abs(Vector2::Dot(a.axisY, b.axisY));
    if (std::abs(Vector2::Dot(d, a.axisX)) > a.halfSize.x + b.halfSize.x * r00 + b.halfSize.y * r01)
        return false;
    if (std::abs(Vector2::Dot(d, a.axisY)) > a.halfSize.y + b.halfSize.x * r10 + b.halfSize.y * r11)
        return false;
    if (std::abs(Vector2::Dot(d, b.axisX)) > b.halfSize.x + a.halfSize.x * r00 + a.halfSize.y * r10)
        return false;
    if (std::abs(Vector2::Dot(d, b.axisY)) > b.halfSize.y + a.halfSize.x * r01 + a.halfSize.y * r11)
        return false;
    return true;
}

inline bool Contains(const CircleShape& circle, Vector2 point) {
    return (point - circle.center).SqrLength() <= circle.radius * circle.radius;
}

inline bool Contains(const BoxShape& box, Vector2 point) {
    Vector2 p = ToBoxFrame(box, point);
    return std::abs(p.x) <= box.halfSize.x && std::abs(p.y) <= box.halfSize.y;
}

inline Bounds BoundsOf(const CircleShape& c) {
    return {{c.center.x - c.radius, c.center.y - c.radius}, {c.center.x + c.radius, c.center.y + c.radius}};
}

inline Bounds BoundsOf(const BoxShape& b) {
    float ex = b.halfSize.x * std::abs(b.axisX.x) + b.halfSize.y * std::abs(b.axisY.x);
    float ey = b.halfSize.x * std::abs(b.axisX.y) + b.halfSize.y * std::abs(b.axisY.y);
    return {{b.center.x - ex, b.center.y - ey}, {b.center.x + ex, b.center.y + ey}};
}
}  // namespace Shapes

/// Either shape, as a collider places it in the world.
struct ColliderShape {
    bool isBox = false;
    CircleShape circle;
    BoxShape box;

    Bounds GetBounds() const { return isBox ? Shapes::BoundsOf(box) : Shapes::BoundsOf(circle); }
    bool Contains(Vector2 point) const {
        return isBox ? Shapes::Contains(box, point) : Shapes::Contains(circle, point);
    }
    /// False for a shape placed by a broken transform (NaN or infinite), which then touches nothing.
    bool IsFinite() const {
        if (!isBox) return std::isfinite(circle.center.x + circle.center.y + circle.radius);
        return std::isfinite(box.center.x + box.center.y + box.halfSize.x + box.halfSize.y + box.axisX.x +
                             box.axisX.y);
    }
};

namespace Shapes {
inline bool Overlaps(const ColliderShape& a, const ColliderShape& b) {
    if (a.isBox) return b.isBox ? Overlaps(a.box, b.box) : Overlaps(b.circle, a.box);
    return b.isBox ? Overlaps(a.circle, b.box) : Overlaps(a.circle, b.circle);
}
}  // namespace Shapes
