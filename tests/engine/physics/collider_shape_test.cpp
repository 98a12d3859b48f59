#include <gtest/gtest.h>

#include <cmath>

#include "physics_fixture.h"

namespace {
struct Placement {
    const char* name;
    Vector2 at;
    bool hits;
};

// A 2 x 0.4 box turned by 45 degrees at the origin, against a circle of radius 0.1.
Vector2 BoxFrameToWorld(Vector2 local) {
    return Mathf::Rotate(local, 45);
}

class RotatedBox : public PhysicsTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(RotatedBox, CircleHitsOnlyTheTurnedShape) {
    Box("box", {0, 0}, {2, 0.4f}, 45);
    Circle("ball", GetParam().at, 0.1f);
    EXPECT_EQ(!Step().empty(), GetParam().hits);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, RotatedBox,
    ::testing::Values(
        Placement{"AlongTheTurnedLongSide", BoxFrameToWorld({0.95f, 0}), true},
        // Inside the unturned box, outside the turned one.
        Placement{"WhereTheUnturnedBoxWouldBe", {0.9f, 0}, false},
        // Beyond the corner (1, 0.2): within the turned box's world bounds and within reach of both
        // edges' lines, so only the exact distance to the corner decides (0.094 and 0.103).
        Placement{"JustInsideTheCorner", BoxFrameToWorld({1.085f, 0.24f}), true},
        Placement{"JustOutsideTheCorner", BoxFrameToWorld({1.095f, 0.24f}), false}),
    [](const auto& info) { return std::string(info.param.name); });

struct Scaled {
    const char* name;
    Vector3 scale;
    Vector3 parentScale;
    bool box;
    Vector2 ballAt;
    bool hits;
};

class ScaledObject : public PhysicsTest, public ::testing::WithParamInterface<Scaled> {};

TEST_P(ScaledObject, ScaleGrowsTheShape) {
    const Scaled& s = GetParam();
    GameObject* parent = GameObject::Create("parent");
    parent->transform.localScale = s.parentScale;
    GameObject* o = s.box ? Box("o", {0, 0}, {1, 1}) : Circle("o", {0, 0}, 0.5f);
    o->SetParent(parent, false);
    o->transform.localScale = s.scale;
    Circle("ball", s.ballAt, 0.1f);
    EXPECT_EQ(!Step().empty(), s.hits);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, ScaledObject,
    ::testing::Values(
        // A circle takes the largest axis of the scale, whichever it is and whatever its sign.
        Scaled{"CircleLargestAxisHit", {1, 3, 1}, {1, 1, 1}, false, {1.55f, 0}, true},
        Scaled{"CircleLargestAxisMiss", {1, 3, 1}, {1, 1, 1}, false, {1.65f, 0}, false},
        Scaled{"CircleNegativeScaleHit", {-2, 1, 1}, {1, 1, 1}, false, {0, 1.05f}, true},
        Scaled{"CircleParentScaleHit", {1, 1, 1}, {2, 2, 1}, false, {1.05f, 0}, true},
        // A box scales each side by its own axis.
        Scaled{"BoxWideHit", {4, 1, 1}, {1, 1, 1}, true, {2.05f, 0}, true},
        Scaled{"BoxWideMiss", {4, 1, 1}, {1, 1, 1}, true, {2.15f, 0}, false},
        Scaled{"BoxNarrowAxisMiss", {4, 1, 1}, {1, 1, 1}, true, {0, 0.65f}, false},
        Scaled{"BoxParentScaleHit", {1, 1, 1}, {1, 3, 1}, true, {0, 1.55f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, OffsetTurnsAndScalesWithTheObject) {
    GameObject* o = Circle("o", {1, 1}, 0.25f);
    o->GetComponent<Collider>()->offset = {1, 0};
    o->transform.SetLocalRotation(90);
    o->transform.localScale = {2, 2, 1};
    CircleShape c = o->GetComponent<CircleCollider>()->WorldCircle();
    EXPECT_NEAR(c.center.x, 1, 1e-5f);
    EXPECT_NEAR(c.center.y, 3, 1e-5f);
    EXPECT_FLOAT_EQ(c.radius, 0.5f);
}

TEST_F(PhysicsTest, BoxShapeHasTheTurnedAxesAndScaledHalfSize) {
    GameObject* o = Box("o", {0, 0}, {2, 1}, 90);
    o->transform.localScale = {1, 3, 1};
    BoxShape b = o->GetComponent<BoxCollider>()->WorldBox();
    EXPECT_NEAR(b.axisX.x, 0, 1e-6f);
    EXPECT_NEAR(b.axisX.y, 1, 1e-6f);
    EXPECT_FLOAT_EQ(b.halfSize.x, 1);
    EXPECT_FLOAT_EQ(b.halfSize.y, 1.5f);
}
}  // namespace
