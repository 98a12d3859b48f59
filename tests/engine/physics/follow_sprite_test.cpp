// A box that follows its sprite takes the sprite's drawn size and pivot, so a beam with its pivot at
// the base reaches out from its turret instead of straddling it.
#include "engine/render/sprite_renderer.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {
struct FollowCase {
    const char* label;
    Vector2 pivot;
    float beamLength;
    float targetY;
    bool hits;
};

class FollowSpriteTest : public PhysicsTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(FollowSpriteTest, BoxTakesTheSpritesDrawnSizeAndPivot) {
    const FollowCase& c = GetParam();
    GameObject* beam = GameObject::Create("beam");
    auto* sprite = beam->AddComponent<SpriteRenderer>();
    sprite->useSpritePivot = false;
    sprite->pivot = c.pivot;
    sprite->size = {0.2f, c.beamLength};
    auto* box = beam->AddComponent<BoxCollider>();
    box->size = {9, 9};  // overridden by the sprite
    box->followSprite = sprite;
    beam->AddComponent<EnterRecorder>();
    Circle("target", {0, c.targetY}, 0.1f);
    Physics::Step();
    EXPECT_EQ(!TriggerLog::Take().empty(), c.hits) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FollowSpriteTest,
    ::testing::Values(FollowCase{"base pivot reaches the far end", {0.5f, 0}, 4, 3.8f, true},
                      FollowCase{"base pivot leaves the back clear", {0.5f, 0}, 4, -1.0f, false},
                      FollowCase{"centred pivot straddles", {0.5f, 0.5f}, 4, -1.5f, true},
                      FollowCase{"centred pivot stops at half", {0.5f, 0.5f}, 4, 3.0f, false},
                      FollowCase{"a longer beam reaches further", {0.5f, 0}, 8, 7.5f, true}));
}  // namespace
