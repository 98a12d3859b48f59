/*
 * Builds shapes as plain values and measures the signed distance from a point to their edge. A
 * factory that accepts its input sets the kind, the fields that kind uses and the bounds; Ring,
 * RegularPolygon, Star and butt-ended lines are composed from the simpler factories. Outline and
 * Grow leave their source untouched: they copy it, append a modifier and widen the bounds.
 * Distance then takes the base distance and runs the modifiers over it in the order they were
 * added, so the order of those calls changes the result.
 */
#include "engine/render/raster/shape.h"

#include <limits>

namespace {
constexpr float kFar = std::numeric_limits<float>::max();

bool Finite(float v) {
    return std::isfinite(v);
}
bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a, ap = p - a;
    float length2 = ab.SqrLength();
    // Projects p onto the line and clamps to the segment, so points beyond an end measure to that
    // end. Coinciding ends give t = 0, the distance to a single point, which is how a round line
    // of no length becomes a dot.
    float t = length2 > 0 ? Mathf::Clamp01(Vector2::Dot(ap, ab) / length2) : 0.0f;
    return (ap - ab * t).Length();
}

// Exact distance to a simple polygon: the nearest edge gives the size, a crossing count gives the sign.
float PolygonDistance(Vector2 p, const std::vector<Vector2>& v) {
    // Needs at least one corner; Polygon turns away lists of fewer than three.
    float best2 = (p - v[0]).SqrLength();
    bool inside = false;
    // j trails i by one and starts at the last corner, so the closing edge is included.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        Vector2 e = v[j] - v[i], w = p - v[i];
        float length2 = e.SqrLength();
        float t = length2 > 0 ? Mathf::Clamp01(Vector2::Dot(w, e) / length2) : 0.0f;
        best2 = std::min(best2, (w - e * t).SqrLength());
        // Counts the edges crossed by a ray from p towards +x. One end of each edge is tested with
        // >= and the other with <, so a corner exactly at p's height is not counted twice, and
        // horizontal edges never count.
        bool above = p.y >= v[i].y, belowNext = p.y < v[j].y;
        bool left = e.x * w.y > e.y * w.x;
        if ((above && belowNext && left) || (!above && !belowNext && !left)) inside = !inside;
    }
    float d = std::sqrt(best2);
    return inside ? -d : d;
}
}  // namespace

Shape Shape::Circle(Vector2 center, float radius) {
    Shape s;
    if (!Finite(center) || !Finite(radius) || radius <= 0) return s;
    s.kind = Kind::kCircle;
    s.center = center;
    s.radius = radius;
    s.SetBounds(center - Vector2(radius, radius), center + Vector2(radius, radius));
    return s;
}

Shape Shape::Ring(Vector2 center, float innerRadius, float outerRadius) {
    if (!Finite(innerRadius) || !Finite(outerRadius) || outerRadius <= 0 || innerRadius >= outerRadius)
        return {};
    innerRadius = std::max(innerRadius, 0.0f);
    float mid = (innerRadius + outerRadius) / 2;
    if (mid <= 0) return {};
    // Inner radius 6 and outer radius 10 become a circle of radius 8 with a band of width 4,
    // reaching 2 each way. The centre needs no check here: Circle returns an empty shape for a bad
    // one, and Outline keeps it empty.
    return Circle(center, mid).Outline(outerRadius - innerRadius);
}

Shape Shape::Box(Vector2 center, Vector2 size, float cornerRadius, float rotation) {
    Shape s;
    if (!Finite(center) || !Finite(size) || !Finite(cornerRadius) || !Finite(rotation)) return s;
    if (size.x <= 0 || size.y <= 0) return s;
    s.kind = Kind::kBox;
    s.center = center;
    s.extent = size / 2;
    // A larger radius would make the shrunken inner box in BaseDistance negative in size. A 10 x 4
    // box asked for radius 5 gets 2, which makes its short ends half circles.
    s.radius = Mathf::Clamp(cornerRadius, 0.0f, std::min(s.extent.x, s.extent.y));
    s.axis = Mathf::Rotate({1, 0}, rotation);
    // The rotated box's corners bound it (rounding only removes area).
    Vector2 ax = s.axis * s.extent.x, ay = Vector2(-s.axis.y, s.axis.x) * s.extent.y;
    float hx = std::abs(ax.x) + std::abs(ay.x), hy = std::abs(ax.y) + std::abs(ay.y);
    s.SetBounds(center - Vector2(hx, hy), center + Vector2(hx, hy));
    return s;
}

Shape Shape::Line(Vector2 from, Vector2 to, float width, LineCap cap) {
    Shape s;
    if (!Finite(from) || !Finite(to) || !Finite(width) || width <= 0) return s;
    if (cap == LineCap::kButt) {
        Vector2 along = to - from;
        // Without a length there is no direction to turn the box to, so a butt line draws nothing
        // here.
        if (along.SqrLength() <= 0) return s;
        return Box((from + to) / 2, {along.Length(), width}, 0, Mathf::Angle(along));
    }
    s.kind = Kind::kSegment;
    s.center = from;
    s.extent = to;
    s.radius = width / 2;
    Vector2 half(s.radius, s.radius);
    s.SetBounds(Vector2(std::min(from.x, to.x), std::min(from.y, to.y)) - half,
                Vector2(std::max(from.x, to.x), std::max(from.y, to.y)) + half);
    return s;
}

Shape Shape::Polygon(std::vector<Vector2> points) {
    Shape s;
    if (points.size() < 3) return s;
    // Starts inside out, so the first point sets both corners.
    Vector2 min(kFar, kFar), max(-kFar, -kFar);
    for (Vector2 p : points) {
        if (!Finite(p)) return s;
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    s.kind = Kind::kPolygon;
    s.points = std::move(points);
    s.SetBounds(min, max);
    return s;
}

Shape Shape::RegularPolygon(Vector2 center, float radius, int sides, float rotation) {
    if (sides < 3 || !Finite(radius) || radius <= 0 || !Finite(rotation)) return {};
    std::vector<Vector2> corners;
    corners.reserve(sides);
    for (int i = 0; i < sides; ++i)
        corners.push_back(center + Mathf::Rotate({radius, 0}, rotation + 360.0f * i / sides));
    // A centre that is not finite is caught in Polygon, because it spoils the corners.
    return Polygon(std::move(corners));
}

Shape Shape::Star(Vector2 center, float outerRadius, float innerRadius, int points, float rotation) {
    if (points < 2 || !Finite(outerRadius) || !Finite(innerRadius) || !Finite(rotation)) return {};
    if (outerRadius <= 0 || innerRadius <= 0) return {};
    std::vector<Vector2> corners;
    corners.reserve(points * 2);
    for (int i = 0; i < points * 2; ++i) {
        float r = i % 2 == 0 ? outerRadius : innerRadius;
        // Tips and notches alternate at half the angle between tips: 5 points give 10 corners, 36
        // degrees apart.
        corners.push_back(center + Mathf::Rotate({r, 0}, rotation + 180.0f * i / points));
    }
    return Polygon(std::move(corners));
}

Shape Shape::Custom(Vector2 boundsMin, Vector2 boundsMax, DistanceFunction distance) {
    Shape s;
    if (!distance || !Finite(boundsMin) || !Finite(boundsMax)) return s;
    if (boundsMin.x > boundsMax.x || boundsMin.y > boundsMax.y) return s;
    s.kind = Kind::kCustom;
    s.custom = std::move(distance);
    // The box is taken as given and is not compared with the function, so the caller must make it
    // large enough.
    s.SetBounds(boundsMin, boundsMax);
    return s;
}

Shape Shape::Outline(float width, StrokeAlign align) const {
    if (IsEmpty() || !Finite(width) || width <= 0) return {};
    // The offset moves the band's middle line off the edge. For width 4, kInside gives |d + 2| -
    // 2, negative for d between -4 and 0; kOutside gives |d - 2| - 2, negative between 0 and 4.
    float offset = align == StrokeAlign::kInside    ? -width / 2
                   : align == StrokeAlign::kOutside ? width / 2
                                                    : 0;
    // Reach is how far the band's outer side lies beyond the old edge: 0 for kInside, half the
    // width for kCenter, the full width for kOutside.
    return WithModifier({offset, width / 2}, std::max(offset + width / 2, 0.0f));
}

Shape Shape::Grow(float amount) const {
    if (IsEmpty() || !Finite(amount)) return {};
    // Shrinking leaves the bounds as they were; they are then looser than necessary but still hold
    // the shape.
    return WithModifier({amount, -1}, std::max(amount, 0.0f));
}

Shape Shape::WithModifier(Modifier modifier, float reach) const {
    Shape s = *this;
    s.modifiers.push_back(modifier);
    s.SetBounds(boundsMin - Vector2(reach, reach), boundsMax + Vector2(reach, reach));
    return s;
}

void Shape::SetBounds(Vector2 min, Vector2 max) {
    boundsMin = min;
    boundsMax = max;
}

float Shape::BaseDistance(Vector2 p) const {
    switch (kind) {
        case Kind::kEmpty:
            return kFar;
        case Kind::kCircle:
            return Vector2::Distance(p, center) - radius;
        case Kind::kBox: {
            Vector2 d = p - center;
            // Turns the point into the box's own axes, so the rest can treat the box as unrotated.
            Vector2 local(Vector2::Dot(d, axis), axis.x * d.y - axis.y * d.x);
            Vector2 q(std::abs(local.x) - extent.x + radius, std::abs(local.y) - extent.y + radius);
            Vector2 outside(std::max(q.x, 0.0f), std::max(q.y, 0.0f));
            // Measures to the box shrunk by the corner radius, then subtracts the radius. The
            // first term handles points outside that inner box, the second those within it. With
            // half size 5 x 3 and radius 1, local point (6, 0) has q = (2, -2) and yields 2 + 0 -
            // 1 = 1.
            return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
        }
        case Kind::kSegment:
            return SegmentDistance(p, center, extent) - radius;
        case Kind::kPolygon:
            return PolygonDistance(p, points);
        case Kind::kCustom:
            return custom(p);
    }
    return kFar;
}

float Shape::Distance(Vector2 point) const {
    float d = BaseDistance(point);
    // Outline then Grow(1) thickens the band on both sides, whereas Grow(1) then Outline moves a
    // band of unchanged width outwards.
    for (const Modifier& m : modifiers)
        d = m.halfWidth < 0 ? d - m.offset : std::abs(d - m.offset) - m.halfWidth;
    return d;
}
