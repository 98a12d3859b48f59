// Transforms: world and local placement under turned and scaled parents, re-parenting, moving in
// the object's own frame, angles read back.
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/support/test_world.h"

namespace {
// Compares x and y only; z is left out.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}
}  // namespace

// Builds one parent and one child for each test, both active and with no placement set.
class TransformTest : public WorldTest {
  protected:
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
    void SetUp() override {
        WorldTest::SetUp();
        parent = GameObject::Create("parent");
        child = GameObject::Create("child", parent);
    }
};

// Checks each placement in both directions: world from local values, then local values from the
// world ones.
TEST_F(TransformTest, WorldAndLocalPositionUnderTurnedAndScaledParents) {
    struct Case {
        Vector3 parentPos;
        float parentRot;
        Vector3 parentScale;
        Vector3 childLocal;
        float childRot;
        Vector3 expectWorld;
        float expectWorldRot;
    };
    // A local position is scaled, then turned, then moved. In the third case (1, 0) becomes (2,
    // 0), then (0, 2), then (10, 2), and the angle is 90 + 30 = 120. In the fourth (1, 1) becomes
    // (2, 3), then (-2, -3), then (-7, 2), and 180 + 270 = 450 reads as 90.
    for (const Case& c : {
             Case{{0, 0}, 0, {1, 1, 1}, {3, 4}, 0, {3, 4}, 0},
             Case{{10, 0}, 90, {1, 1, 1}, {1, 0}, 0, {10, 1}, 90},
             Case{{10, 0}, 90, {2, 2, 1}, {1, 0}, 30, {10, 2}, 120},
             Case{{-5, 5}, 180, {2, 3, 1}, {1, 1}, 270, {-7, 2}, 90},
             Case{{0, 0}, 300, {1, 1, 1}, {0, 0}, 100, {0, 0}, 40},
         }) {
        parent->transform.localPosition = c.parentPos;
        parent->transform.SetLocalRotation(c.parentRot);
        parent->transform.localScale = c.parentScale;
        child->transform.localPosition = c.childLocal;
        child->transform.SetLocalRotation(c.childRot);
        ExpectNear(child->transform.position(), c.expectWorld, "world from local");
        EXPECT_NEAR(child->transform.rotation(), c.expectWorldRot, 1e-4f);

        // Cleared first so that SetPosition has to work out the local value, and the check cannot
        // pass on the one set above.
        child->transform.localPosition = {};
        child->transform.SetPosition(c.expectWorld);
        ExpectNear(child->transform.localPosition, c.childLocal, "local from world");
        // The way back also has to wrap: in the last case 40 - 300 = -260 must read as 100.
        child->transform.SetRotation(c.expectWorldRot);
        EXPECT_NEAR(child->transform.localRotation(), c.childRot, 1e-4f);
    }
}

// Runs the same move twice, once for each meaning of keepWorld, with fresh objects each time. The
// two parents differ in position, angle and scale, so a part that is not converted shows up.
TEST_F(TransformTest, SetParentKeepsTheWorldPlacementOrTheLocalValues) {
    for (bool keepWorld : {true, false}) {
        GameObject* from = GameObject::Create("from");
        from->transform.localPosition = {4, 0};
        from->transform.SetLocalRotation(90);
        from->transform.localScale = {2, 2, 1};
        GameObject* to = GameObject::Create("to");
        to->transform.localPosition = {-1, -1};
        to->transform.localScale = {0.5f, 0.5f, 1};
        GameObject* o = GameObject::Create("o", from);
        o->transform.localPosition = {1, 0};
        o->transform.SetLocalRotation(10);
        const Vector3 world = o->transform.position();  // (4, 2)

        o->SetParent(to, keepWorld);
        EXPECT_EQ(o->parent(), to);
        ASSERT_EQ(to->children().size(), 1u);
        EXPECT_TRUE(from->children().empty());
        if (keepWorld) {
            ExpectNear(o->transform.position(), world, "world stays");
            EXPECT_NEAR(o->transform.rotation(), 100, 1e-4f);
            // The world scale was 2, and the new parent scales by 0.5, so the local scale has to
            // become 4 to hold it.
            EXPECT_NEAR(o->transform.lossyScale().x, 2, 1e-5f);
        } else {
            ExpectNear(o->transform.localPosition, {1, 0}, "local stays");
            // With the local values kept, (1, 0) is halved to (0.5, 0) and moved by (-1, -1). The
            // angle is then just the local 10, as the new parent is not turned.
            ExpectNear(o->transform.position(), {-0.5f, -1}, "placed by the new parent");
            EXPECT_NEAR(o->transform.rotation(), 10, 1e-4f);
        }
    }
}

TEST_F(TransformTest, SetParentRefusesALoopAndFollowsTheNewParentsActivity) {
    GameObject* grandChild = GameObject::Create("grandChild", child);
    // The new parent is a descendant of the object being moved. Accepting it would cut the three
    // off as a closed ring, so the call must change nothing.
    parent->SetParent(grandChild);
    EXPECT_EQ(parent->parent(), nullptr);

    GameObject* off = GameObject::Create("off", nullptr, false);
    child->SetParent(off);
    // Checked on the grandchild because the change has to reach the whole moved branch, not just
    // the object passed to SetParent.
    EXPECT_FALSE(grandChild->activeInHierarchy());
    child->SetParent(parent);
    EXPECT_TRUE(grandChild->activeInHierarchy());
}

TEST_F(TransformTest, TranslateInOwnFrameTurnsByWorldRotationAndIgnoresScale) {
    parent->transform.SetLocalRotation(90);
    parent->transform.localScale = {3, 3, 1};
    child->transform.localScale = {5, 5, 1};
    // Parent and child each turn by 90, so using the local angle alone would give a different
    // direction.
    child->transform.SetLocalRotation(90);  // world 180
    const Vector3 start = child->transform.position();
    child->transform.Translate({2, 1});
    // At 180 degrees (2, 1) becomes (-2, -1). Neither the parent's scale of 3 nor the child's own
    // 5 may stretch it.
    ExpectNear(child->transform.position() - start, {-2, -1}, "own frame");
    const Vector3 mid = child->transform.position();
    child->transform.Translate({2, 1}, false);
    ExpectNear(child->transform.position() - mid, {2, 1}, "world frame");
}

TEST_F(TransformTest, AnglesReadBackInZeroTo360) {
    // The hard inputs lie just beside a full turn. Adding 360 to -1e-6f rounds to exactly 360 in a
    // float, and the literal 359.99999f is itself stored as 360, so a single correction is not
    // enough to stay below 360.
    for (float in : {0.0f, 359.0f, 360.0f, 720.0f, -90.0f, -360.0f, -1e-6f, 1e9f, -1e9f, 359.99999f}) {
        child->transform.SetLocalRotation(in);
        const float local = child->transform.localRotation();
        EXPECT_GE(local, 0.0f) << in;
        EXPECT_LT(local, 360.0f) << in;
        // Adds a second angle, so that the sum of two values that are each in range must be
        // wrapped again.
        parent->transform.SetLocalRotation(359.5f);
        const float world = child->transform.rotation();
        EXPECT_GE(world, 0.0f) << in;
        EXPECT_LT(world, 360.0f) << in;
    }
    child->transform.SetLocalRotation(-90);
    EXPECT_FLOAT_EQ(child->transform.localRotation(), 270);
    EXPECT_FLOAT_EQ(Mathf::Angle({0, -1}), 270);
    // From 350 to 10 the short way crosses zero, giving +20 rather than -340.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(180, 0), 180) << "half a turn reads as +180, never -180";
}
