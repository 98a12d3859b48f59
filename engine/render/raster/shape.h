#pragma once
// A 2D shape described by its signed distance: negative inside, zero on the edge, positive outside,
// in the shape's own units. The painter turns distances into anti-aliased coverage, so every shape gets
// the same smooth edges, and outlines, rings and glows are just functions of the same distance.
//
// Space: x right, y up, angles in degrees counter-clockwise (as everywhere in the engine).
#include <functional>
#include <vector>

#include "engine/core/math.h"

enum class StrokeAlign {
    kCenter,   ///< half the width on each side of the edge
    kInside,   ///< the stroke stays within the shape: its outer size is unchanged
    kOutside,  ///< the stroke wraps the shape from outside
};

enum class LineCap {
    kRound,  ///< a capsule: half circles at both ends
    kButt,   ///< square ends exactly at the end points
};

class Shape {
  public:
    /// Returns the distance to the edge at a point, in shape units; must never overestimate it.
    using DistanceFunction = std::function<float(Vector2)>;

    /// An empty shape: nothing is drawn. Factories return it for unusable input (negative sizes,
    /// fewer than 3 points, NaN), so bad art parameters draw nothing instead of garbage.
    Shape() = default;

    static Shape Circle(Vector2 center, float radius);
    /// The band between two radii around `center`.
    static Shape Ring(Vector2 center, float innerRadius, float outerRadius);
    /// A box of `size` centred on `center`, its corners rounded by `cornerRadius` (clamped to half the
    /// shorter side), turned by `rotation` degrees.
    static Shape Box(Vector2 center, Vector2 size, float cornerRadius = 0, float rotation = 0);
    /// A line of `width` from `from` to `to`.
    static Shape Line(Vector2 from, Vector2 to, float width, LineCap cap = LineCap::kRound);
    /// Any simple polygon (convex or not, either winding); edges that cross use the even-odd rule.
    static Shape Polygon(std::vector<Vector2> points);
    /// `sides` corners on a circle of `radius`; the first corner lies at `rotation` degrees
    /// (90: pointing up).
    static Shape RegularPolygon(Vector2 center, float radius, int sides, float rotation = 90);
    /// A star of `points` tips on `outerRadius`, the notches between them on `innerRadius`.
    static Shape Star(Vector2 center, float outerRadius, float innerRadius, int points, float rotation = 90);
    /// A shape of your own, drawn only within the box from `boundsMin` to `boundsMax`.
    static Shape Custom(Vector2 boundsMin, Vector2 boundsMax, DistanceFunction distance);

    /// The band of `width` along this shape's edge, placed by `align`.
    Shape Outline(float width, StrokeAlign align = StrokeAlign::kCenter) const;
    /// Grows the shape by `amount` on every side (shrinks when negative); corners grow round.
    Shape Grow(float amount) const;

    float Distance(Vector2 point) const;
    bool IsEmpty() const { return kind == Kind::kEmpty; }
    /// A box that holds every point whose distance is below zero.
    Vector2 BoundsMin() const { return boundsMin; }
    Vector2 BoundsMax() const { return boundsMax; }

  private:
    enum class Kind { kEmpty, kCircle, kBox, kSegment, kPolygon, kCustom };
    /// Applied in order to the base distance: d' = |d - offset| - halfWidth for an outline,
    /// d' = d - offset for a grow (halfWidth < 0 marks a grow).
    struct Modifier {
        float offset = 0;
        float halfWidth = -1;
    };

    float BaseDistance(Vector2 point) const;
    void SetBounds(Vector2 min, Vector2 max);
    Shape WithModifier(Modifier modifier, float reach) const;

    Kind kind = Kind::kEmpty;
    Vector2 center;      // circle, box: centre; segment: first end
    Vector2 extent;      // box: half size; segment: second end
    float radius = 0;    // circle: radius; box: corner radius; segment: half width
    Vector2 axis{1, 0};  // box: its x axis (cos, sin of the rotation)
    std::vector<Vector2> points;
    DistanceFunction custom;
    std::vector<Modifier> modifiers;
    Vector2 boundsMin, boundsMax;
};
