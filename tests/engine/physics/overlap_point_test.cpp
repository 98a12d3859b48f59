/*
 * Checks which collider a point query returns, and how the layer matrix keeps pairs of layers from
 * touching. The query tests place shapes, ask for the one under a point and compare object names,
 * with "none" standing for a null result. Draw order reaches the physics code only through a
 * lookup function that a test registers itself, since the fixture's TearDown clears it.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "physics_fixture.h"

namespace {
/// Stands in for a sprite's sorting order in these tests.
class DrawOrder : public Component {
  public:
    int order = 0;
};

// An object without the component counts as order 0, the same as one that never set it.
int ReadDrawOrder(const GameObject& o) {
    const DrawOrder* d = o.GetComponent<DrawOrder>();
    return d ? d->order : 0;
}

class OverlapPointTest : public PhysicsTest {
  protected:
    static GameObject* Drawn(const std::string& name, int order, Vector2 at = {0, 0}) {
        GameObject* o = Circle(name, at, 1.0f);
        o->AddComponent<DrawOrder>()->order = order;
        return o;
    }
    static std::string Hit(Vector2 at, uint32_t mask = 0xFFFFFFFFu) {
        Collider* c = Physics::OverlapPoint(at, mask);
        return c ? c->gameObject->name : "none";
    }
};

TEST_F(OverlapPointTest, PicksTheHighestDrawOrderThenTheNewest) {
    Physics::SetDrawOrderLookup(&ReadDrawOrder);
    Drawn("low", 1);
    Drawn("topOld", 5);
    Drawn("topNew", 5);
    // The newest circle has the lowest order, so a query that looked only at age would return this
    // one.
    Drawn("below", 0);
    EXPECT_EQ(Hit({0.2f, 0}), "topNew");
    EXPECT_EQ(Hit({5, 5}), "none");
}

TEST_F(OverlapPointTest, NewestWinsWithoutADrawOrder) {
    // No lookup is registered here, so the order of 9 is never read and age alone decides.
    Drawn("old", 9);
    Drawn("new", 0);
    EXPECT_EQ(Hit({0, 0}), "new");
}

TEST_F(OverlapPointTest, IgnoresDisabledAndInactiveAndUsesCurrentTransformsAndLayers) {
    Physics::SetDrawOrderLookup(&ReadDrawOrder);
    GameObject* under = Drawn("under", 0);
    under->layer = 2;
    // Both this circle and the inactive one have a higher order than the others, so either would
    // win if it were still considered.
    Drawn("disabled", 9)->GetComponent<Collider>()->SetEnabled(false);
    Drawn("inactive", 9)->SetActive(false);
    GameObject* moved = Drawn("moved", 8, {10, 0});
    EXPECT_EQ(Hit({0, 0}), "under");
    moved->transform.localPosition = {0, 0};  // no step needed
    EXPECT_EQ(Hit({0, 0}), "moved");
    // Bit 2 of the mask selects layer 2, which only "under" is on, so it is found even though
    // "moved" draws above it.
    EXPECT_EQ(Hit({0, 0}, 1u << 2), "under");
    EXPECT_EQ(Hit({0, 0}, 1u << 3), "none");
}

TEST_F(OverlapPointTest, TurnedBoxContainsOnlyItsOwnArea) {
    // Turned by 90 degrees, the box reaches 1 along y but only 0.2 along x, so (0, 0.9) is inside
    // and (0.9, 0) is not.
    Box("box", {0, 0}, {2, 0.4f}, 90);
    EXPECT_EQ(Hit({0, 0.9f}), "box");
    EXPECT_EQ(Hit({0.9f, 0}), "none");
}

TEST_F(PhysicsTest, LayerMatrixSkipsPairsAndIsSymmetric) {
    GameObject* a = Circle("a", {0, 0});
    // The centres are 0.5 apart and the radii add up to 1, so only the layer matrix can hold this
    // pair back.
    GameObject* b = Circle("b", {0.5f, 0});
    a->layer = 3;
    b->layer = 4;
    Physics::SetLayerCollision(3, 4, false);
    EXPECT_FALSE(Physics::GetLayerCollision(4, 3));
    EXPECT_TRUE(Physics::GetLayerCollision(3, 3));
    EXPECT_EQ(Step(), Lines{});
    Physics::SetLayerCollision(4, 3, true);
    EXPECT_EQ(Step(), (Lines{"a<-b", "b<-a"}));  // the skipped pair was never counted as touching
}

TEST_F(PhysicsTest, LayerMatrixRejectsLayersOutOfRangeAndResetRestoresIt) {
    Logger::StartCapture();
    // 32 is one past the last layer. The call must log and change nothing, and asking about that
    // layer afterwards answers true.
    Physics::SetLayerCollision(0, 32, false);
    EXPECT_TRUE(Logger::CapturedContains("must be 0..31"));
    Logger::StopCapture();
    EXPECT_TRUE(Physics::GetLayerCollision(0, 32));
    Physics::SetLayerCollision(1, 2, false);
    World::Reset();
    EXPECT_TRUE(Physics::GetLayerCollision(1, 2));
}
}  // namespace
