/*
 * Works out a paint's colour at a point. At turns the point into a position along the gradient
 * with GradientT, clamps it to 0..1, bends it with Ease and mixes the two colours. A solid paint
 * skips these steps and ignores the point.
 */
#include "engine/render/raster/paint.h"

namespace {
// Expects t in 0..1. At t = 0.25 the cases give 0.25, about 0.156, 0.0625 and 0.4375, in the order
// listed.
float Ease(GradientEase ease, float t) {
    switch (ease) {
        case GradientEase::kLinear:
            return t;
        case GradientEase::kSmooth:
            return t * t * (3 - 2 * t);
        case GradientEase::kQuadIn:
            return t * t;
        case GradientEase::kQuadOut:
            return 1 - (1 - t) * (1 - t);
    }
    return t;
}
}  // namespace

Paint Paint::Linear(Vector2 fromPoint, Color fromColor, Vector2 toPoint, Color toColor, GradientEase ease) {
    Paint p(fromColor);
    p.kind = Kind::kLinear;
    p.to = toColor;
    p.start = fromPoint;
    p.end = toPoint;
    p.ease = ease;
    return p;
}

Paint Paint::Radial(Vector2 center, float innerRadius, Color innerColor, float outerRadius, Color outerColor,
                    GradientEase ease) {
    Paint p(innerColor);
    p.kind = Kind::kRadial;
    p.to = outerColor;
    p.start = center;
    p.innerRadius = innerRadius;
    p.outerRadius = outerRadius;
    p.ease = ease;
    return p;
}

float Paint::GradientT(Vector2 point) const {
    if (kind == Kind::kLinear) {
        Vector2 axis = end - start;
        float length2 = axis.SqrLength();
        if (!(length2 > 0)) return 0;  // both ends at one point: the first colour everywhere
        // Projects the point onto the axis, so only movement along it counts: from (0, 0) to (10,
        // 0), the point (5, 7) gives 50 / 100 = 0.5.
        return Vector2::Dot(point - start, axis) / length2;
    }
    float distance = Vector2::Distance(point, start);
    float span = outerRadius - innerRadius;
    // Without a positive span there is no fade, just a hard edge at the inner radius.
    if (!(span > 0)) return distance < innerRadius ? 0.0f : 1.0f;
    return (distance - innerRadius) / span;
}

Color Paint::At(Vector2 point) const {
    if (kind == Kind::kSolid) return from;
    return MixColors(from, to, Ease(ease, Mathf::Clamp01(GradientT(point))));
}

Color MixColors(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    float alpha = Mathf::Lerp(a.a, b.a, t);
    if (!(alpha > 0))
        return {Mathf::Lerp(a.r, b.r, t), Mathf::Lerp(a.g, b.g, t), Mathf::Lerp(a.b, b.b, t), 0};
    // Dividing by the mixed alpha returns to straight alpha: opaque red and fully transparent blue
    // at t = 0.5 give pure red at alpha 0.5.
    auto channel = [&](float ca, float cb) { return Mathf::Lerp(ca * a.a, cb * b.a, t) / alpha; };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), alpha};
}
