// Our exact overlap tests against Box2D's b2TestOverlap on seeded random shapes. Polygons get a
// skin radius of 0 so Box2D tests the exact boxes; pairs within kTouching of touching are skipped,
// since there either answer is right within float precision.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/physics/shapes.h"

namespace {
constexpr int kPairsPerKind = 100000;
constexpr double kTouching = 1e-4;

// The shapes are stored in floats. Measuring the reference gap in doubles keeps its own rounding
// far below kTouching.
struct Dvec {
    double x, y;
};
Dvec Sub(Dvec a, Dvec b) {
    return {a.x - b.x, a.y - b.y};
}
double Dot(Dvec a, Dvec b) {
    return a.x * b.x + a.y * b.y;
}
double Len(Dvec a) {
    return std::sqrt(Dot(a, a));
}
Dvec D(Vector2 v) {
    return {v.x, v.y};
}

struct Corners {
    Dvec p[4];
};
// The corners run around the box in order, so corner i and corner (i + 1) % 4 always share an
// edge. BoxBoxGap relies on that when it walks the edges.
Corners CornersOf(const BoxShape& b) {
    Corners c;
    const float sx[4] = {-1, 1, 1, -1}, sy[4] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        Vector2 v = b.center + b.axisX * (sx[i] * b.halfSize.x) + b.axisY * (sy[i] * b.halfSize.y);
        c.p[i] = D(v);
    }
    return c;
}

double PointSegment(Dvec p, Dvec a, Dvec b) {
    Dvec ab = Sub(b, a);
    // Projects p onto the line through a and b, then clamps to the segment, so a point past an end
    // is measured to that end. It needs a and b to differ, which holds here because the random
    // boxes have sides of at least 0.04.
    double t = std::clamp(Dot(Sub(p, a), ab) / Dot(ab, ab), 0.0, 1.0);
    return Len(Sub(p, {a.x + ab.x * t, a.y + ab.y * t}));
}

/// Signed distance from a point to a box: negative inside.
double BoxDistance(const BoxShape& b, Dvec p) {
    Dvec d = Sub(p, D(b.center));
    // How far the point lies beyond the faces along each box axis, negative when it is between
    // them. The absolute value folds all four quadrants into one.
    double lx = std::abs(Dot(d, D(b.axisX))) - b.halfSize.x, ly = std::abs(Dot(d, D(b.axisY))) - b.halfSize.y;
    // Past a corner both excesses count: 0.3 and 0.4 give 0.5. Past a single face the other term
    // is clamped to 0. Inside, this is 0 and the line below supplies the depth to the nearest
    // face, so -0.5 and -0.2 give -0.2.
    double outside = std::hypot(std::max(lx, 0.0), std::max(ly, 0.0));
    return outside + std::min(std::max(lx, ly), 0.0);
}

/// Signed gap between two boxes: the distance when apart, minus the smallest push along an edge
/// normal when overlapping (in 2D the least separating push is always along an edge normal).
double BoxBoxGap(const BoxShape& a, const BoxShape& b) {
    Corners ca = CornersOf(a), cb = CornersOf(b);
    double leastPush = 1e30;
    bool apart = false;
    // Separating axis test: two boxes are apart exactly when their projections onto at least one
    // of the four edge normals do not meet.
    for (const BoxShape* s : {&a, &b})
        for (Vector2 axis : {s->axisX, s->axisY}) {
            double lo[2] = {1e30, 1e30}, hi[2] = {-1e30, -1e30};
            for (int i = 0; i < 4; ++i) {
                double pa = Dot(ca.p[i], D(axis)), pb = Dot(cb.p[i], D(axis));
                lo[0] = std::min(lo[0], pa), hi[0] = std::max(hi[0], pa);
                lo[1] = std::min(lo[1], pb), hi[1] = std::max(hi[1], pb);
            }
            // Length shared by the two intervals, negative when there is a space between them: [0,
            // 2] and [1.5, 3] give 0.5, while [0, 1] and [1.4, 2] give -0.4.
            double overlap = std::min(hi[0], hi[1]) - std::max(lo[0], lo[1]);
            if (overlap < 0) apart = true;
            leastPush = std::min(leastPush, overlap);
        }
    if (!apart) return -leastPush;
    // The shortest line between two separate convex polygons always has a corner at one end, so
    // testing each corner against each edge of the other box, 32 distances in all, finds it.
    double gap = 1e30;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            gap = std::min(gap, PointSegment(ca.p[i], cb.p[j], cb.p[(j + 1) % 4]));
            gap = std::min(gap, PointSegment(cb.p[i], ca.p[j], ca.p[(j + 1) % 4]));
        }
    return gap;
}

// Every draw advances the one generator, so the seed and the order of the calls together fix the
// shapes. An extra draw changes all the shapes after it.
class RandomShapes {
  public:
    explicit RandomShapes(uint32_t seed) : rng(seed) {}
    float Range(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
    // Braced lists are evaluated left to right, so x, y and radius are drawn in a fixed order.
    // Function call arguments would not guarantee that.
    CircleShape Circle() { return {{Range(-3, 3), Range(-3, 3)}, Range(0.05f, 2)}; }
    BoxShape Box() {
        BoxShape b;
        b.center = {Range(-3, 3), Range(-3, 3)};
        float degrees = Range(0, 360);
        b.axisX = Mathf::Rotate({1, 0}, degrees);
        // The x axis turned by a quarter, (x, y) to (-y, x), which keeps the two axes
        // perpendicular and equally long without a second rotation.
        b.axisY = {-b.axisX.y, b.axisX.x};
        b.halfSize = {Range(0.02f, 2), Range(0.02f, 2)};
        return b;
    }

  private:
    std::mt19937 rng;
};

b2CircleShape ToB2(const CircleShape& c, b2Transform& xf) {
    b2CircleShape s;
    s.m_radius = c.radius;
    // The circle sits at its local origin and the transform carries its position, so the centre is
    // not added twice.
    s.m_p.SetZero();
    xf.Set({c.center.x, c.center.y}, 0);
    return s;
}

b2PolygonShape ToB2(const BoxShape& b, b2Transform& xf) {
    b2PolygonShape s;
    s.SetAsBox(b.halfSize.x, b.halfSize.y);
    s.m_radius = 0;  // the exact box, no skin
    xf.p = {b.center.x, b.center.y};
    // A unit x axis is (cos, sin) of the box's angle, so it can be copied straight into the
    // rotation with no angle to convert and round.
    xf.q.c = b.axisX.x;
    xf.q.s = b.axisX.y;
    return s;
}

// The ToB2 overload is chosen by shape type and also fills in the transform, so both calls must
// come before the overlap test. Circles and polygons have a single child, hence the index 0.
template <typename A, typename B>
bool Box2DOverlap(const A& a, const B& b) {
    b2Transform xa, xb;
    auto sa = ToB2(a, xa);
    auto sb = ToB2(b, xb);
    return b2TestOverlap(&sa, 0, &sb, 0, xa, xb);
}

struct Tally {
    int compared = 0, overlapping = 0, disagreements = 0;
    void Add(bool ours, bool theirs) {
        ++compared;
        overlapping += theirs;
        disagreements += ours != theirs;
    }
    void ExpectSound() const {
        EXPECT_EQ(disagreements, 0);
        // Guards against the near-touching filter skipping too much: more than 90,000 of the
        // 100,000 pairs must really have been compared.
        EXPECT_GT(compared, kPairsPerKind * 9 / 10);
        // Both answers must be well represented for the comparison to mean anything.
        EXPECT_GT(overlapping, compared / 10);
        EXPECT_LT(overlapping, compared * 9 / 10);
    }
};

TEST(OverlapReference, CircleCircleAgreesWithBox2D) {
    RandomShapes random(1);
    Tally tally;
    for (int i = 0; i < kPairsPerKind; ++i) {
        CircleShape a = random.Circle(), b = random.Circle();
        // Negative when the circles overlap. The radii are widened before subtracting, so the
        // arithmetic stays in doubles.
        double gap = Len(Sub(D(a.center), D(b.center))) - double(a.radius) - double(b.radius);
        if (std::abs(gap) < kTouching) continue;
        tally.Add(Shapes::Overlaps(a, b), Box2DOverlap(a, b));
    }
    tally.ExpectSound();
}

TEST(OverlapReference, CircleBoxAgreesWithBox2D) {
    RandomShapes random(2);
    Tally tally;
    for (int i = 0; i < kPairsPerKind; ++i) {
        CircleShape c = random.Circle();
        BoxShape b = random.Box();
        double gap = BoxDistance(b, D(c.center)) - double(c.radius);
        if (std::abs(gap) < kTouching) continue;
        tally.Add(Shapes::Overlaps(c, b), Box2DOverlap(c, b));
    }
    tally.ExpectSound();
}

TEST(OverlapReference, BoxBoxAgreesWithBox2D) {
    RandomShapes random(3);
    Tally tally;
    for (int i = 0; i < kPairsPerKind; ++i) {
        BoxShape a = random.Box(), b = random.Box();
        // The gap only decides whether a pair is too close to judge. The verdicts compared below
        // come from the two implementations themselves.
        if (std::abs(BoxBoxGap(a, b)) < kTouching) continue;
        tally.Add(Shapes::Overlaps(a, b), Box2DOverlap(a, b));
    }
    tally.ExpectSound();
}
}  // namespace
