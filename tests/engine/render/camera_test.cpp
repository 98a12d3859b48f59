/*
 * Checks how an orthographic camera maps screen pixels to world units and back, and when it counts
 * as the main camera. The fixture sets the static Screen to 540 x 960 and places a camera at (3,
 * -2) with a half-height of 8. The tests compare its conversions with numbers worked out from
 * those values, and the teardown restores the shared state.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"

namespace {
class CameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::width = 540;
        Screen::height = 960;
        GameObject* o = GameObject::Create("Main Camera");
        o->transform.localPosition = {3, -2, 0};
        camera = o->AddComponent<Camera>();
        camera->orthographicSize = 8;
    }
    void TearDown() override {
        World::Reset();
        Screen::width = Screen::kReferenceWidth;
        Screen::height = Screen::kReferenceHeight;
    }
    Camera* camera = nullptr;
};
}  // namespace

TEST_F(CameraTest, BecomesMainWhileEnabled) {
    EXPECT_EQ(Camera::main, camera);
    camera->gameObject->SetActive(false);
    // Deactivating the owning object is enough to clear the static pointer; the camera itself
    // still exists.
    EXPECT_EQ(Camera::main, nullptr);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    // The last point lies outside the viewport, so the round trip also shows that neither
    // conversion clamps.
    for (Vector2 screen : {Vector2{0, 0}, Vector2{540, 960}, Vector2{123.5f, 777.25f}, Vector2{-20, 1000}}) {
        const Vector2 back = camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen));
        EXPECT_NEAR(back.x, screen.x, 1e-3f);
        EXPECT_NEAR(back.y, screen.y, 1e-3f);
    }
}

TEST_F(CameraTest, PortraitExtentsFollowOrthographicSize) {
    // The screen centre is the camera's position; the height spans twice the size; the width follows
    // the viewport's aspect; screen (0, 0) is the bottom-left corner.
    const Vector3 centre = camera->ScreenToWorldPoint({270, 480});
    EXPECT_NEAR(centre.x, 3, 1e-4f);
    EXPECT_NEAR(centre.y, -2, 1e-4f);
    const Vector3 bottomLeft = camera->ScreenToWorldPoint({0, 0});
    const Vector3 topRight = camera->ScreenToWorldPoint({540, 960});
    EXPECT_NEAR(topRight.y - bottomLeft.y, 16, 1e-4f);
    // The width is 16 x 540 / 960 = 9 world units.
    EXPECT_NEAR(topRight.x - bottomLeft.x, 9, 1e-4f);
    EXPECT_NEAR(bottomLeft.x, 3 - 4.5f, 1e-4f);
    EXPECT_NEAR(bottomLeft.y, -2 - 8, 1e-4f);
}
