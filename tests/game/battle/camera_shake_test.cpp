// The view's shake: an offset on the drawing camera's own object that the frame is drawn with and
// that is gone again between frames, so the follow and a finger's drag never see it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/battle/camera_shake.h"
#include "game/services/motion_prefs.h"
#include "tests/support/test_world.h"

namespace {
class CameraShakeTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        follow = GameObject::Create("Main Camera");
        follow->transform.localPosition = {3, 4, -10};
        GameObject* shakeObject = GameObject::Create("Shake", follow);
        shakeObject->AddComponent<Camera>();
        shake = shakeObject->AddComponent<CameraShake>();
        hook = World::AddHook(World::Hook::Render,
                              [this] { drawnAt.push_back(Camera::main->transform().position()); });
    }
    void TearDown() override {
        World::RemoveHook(hook);
        WorldTest::TearDown();
    }
    /// Largest distance from the follow point at which a frame was drawn.
    float WidestDraw() const {
        float widest = 0;
        for (const Vector3& p : drawnAt) widest = std::max(widest, Vector2::Distance({p.x, p.y}, {3, 4}));
        return widest;
    }

    GameObject* follow = nullptr;
    CameraShake* shake = nullptr;
    int hook = 0;
    std::vector<Vector3> drawnAt;
};

TEST_F(CameraShakeTest, FramesAreDrawnShakenWhileTheCameraRestsOnTheFollowBetweenThem) {
    CameraShake::Kick(0.5f, 0.3f);
    for (int i = 0; i < 10; ++i) {
        Step();
        // Exactly where the follow put it: a drag converted now sees no shake.
        const Vector3 between = Camera::main->transform().position();
        EXPECT_EQ(between.x, 3);
        EXPECT_EQ(between.y, 4);
    }
    EXPECT_GT(WidestDraw(), 0.01f);
    EXPECT_LE(WidestDraw(), 0.5f * 1.4143f);          // up to the strength on each axis
    EXPECT_EQ(follow->transform.localPosition.x, 3);  // the follow's own place is untouched

    Step(8);  // to the end of its 0.3 s
    drawnAt.clear();
    Step(5);
    EXPECT_EQ(WidestDraw(), 0);
    EXPECT_EQ(shake->strength(), 0);
}

TEST_F(CameraShakeTest, AWeakKickKeepsAStrongShakeAndReducedMotionKeepsTheViewStill) {
    shake->Begin(0.5f, 0.3f);
    shake->Begin(0.05f, 1.0f);
    EXPECT_EQ(shake->strength(), 0.5f);

    Step(30);
    MotionPrefs::SetReduced(true);
    drawnAt.clear();
    CameraShake::Kick(0.5f, 0.3f);
    Step(10);
    EXPECT_EQ(WidestDraw(), 0);
    MotionPrefs::SetReduced(false);
}
}  // namespace
