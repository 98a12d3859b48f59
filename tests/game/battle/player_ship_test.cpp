/*
 * Checks the player's ship in a bare arena: hit points and their bar, the stun, the arena limits,
 * dragging by touch and the camera that follows. The fixture builds a manager and a ship with two
 * bar sprites, waits until the ship's delayed setup has run, and hands over a live ship with 100
 * hit points. Tests then act on the components directly and step time where an effect needs
 * frames.
 */
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/camera_move_ctrl.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/in_game_ui_mgr.h"
#include "game/battle/player_move_manager.h"
#include "game/battle/touch_pad.h"
#include "tests/game/battle/battle_fixture.h"

namespace {
class PlayerShipTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        GameObject* root = GameObject::Create("InGameManager");
        arena = root->AddComponent<InGameManager>();  // no ship given: limits 10 x 10, no shrinking
        GameObject* shipObject = GameObject::Create("Player");
        bar = GameObject::Create("HPBar", shipObject)->AddComponent<SpriteRenderer>();
        flash = GameObject::Create("HPBarDMG", shipObject)->AddComponent<SpriteRenderer>();
        ship = shipObject->AddComponent<PlayerMoveManager>();
        ship->spr_HPbar = bar;
        ship->spr_HPbarDMG = flash;
        // The component was added to an active object before its bars were assigned. Switching the
        // object off and on starts the setup anew with both in place.
        shipObject->SetActive(false);
        shipObject->SetActive(true);
        StepSeconds(0.2f);  // the setup runs 0.1 s after activation
    }
    InGameManager* arena = nullptr;
    PlayerMoveManager* ship = nullptr;
    SpriteRenderer* bar = nullptr;
    SpriteRenderer* flash = nullptr;
};

TEST_F(PlayerShipTest, SetupFillsHitPointsAndBar) {
    EXPECT_TRUE(ship->isPlayerLive);
    EXPECT_EQ(ship->f_myHP, 100);
    EXPECT_EQ(bar->color, arena->color_HPNormal);
    EXPECT_FALSE(flash->gameObject->activeSelf());
}

// The bar scale is the share of the 100 hit points that is left, never below 0.
struct HitCase {
    float damage;
    bool alive;
    bool lowColour;
    float barScale;
};

// A hit of 64 leaves 36 and the normal colour, while 65 leaves 35 and turns the bar low. At 150
// the bar stops at 0, yet the flash is still scaled by the full damage, to 1.5.
TEST_F(PlayerShipTest, HitsColourAndKillAtTheirThresholds) {
    for (const HitCase c : {HitCase{64, true, false, 0.36f}, HitCase{65, true, true, 0.35f},
                            HitCase{100, false, true, 0.0f}, HitCase{150, false, true, 0.0f}}) {
        SCOPED_TRACE(c.damage);
        // Refills and revives the ship, so each case starts from 100 rather than from what the
        // last hit left.
        ship->Setting();
        ship->HitEnemy(c.damage);
        EXPECT_EQ(ship->isPlayerLive, c.alive);
        EXPECT_EQ(bar->color == arena->color_HPLow, c.lowColour);
        EXPECT_NEAR(bar->transform().localScale.x, c.barScale, 1e-6f);
        EXPECT_TRUE(flash->gameObject->activeSelf());
        EXPECT_NEAR(flash->transform().localScale.x, c.damage / 100, 1e-6f);
        StepSeconds(0.7f);
        EXPECT_FALSE(flash->gameObject->activeSelf()) << "the flash fades and hides";
    }
}

TEST_F(PlayerShipTest, HitOnADeadShipChangesNothing) {
    ship->HitEnemy(100);
    const float hp = ship->f_myHP;
    ship->HitEnemy(10);
    EXPECT_EQ(ship->f_myHP, hp);
    EXPECT_FALSE(ship->isPlayerLive);
}

TEST_F(PlayerShipTest, SecondEmpHitDoesNotLengthenTheStun) {
    ship->EMPHitted();
    StepSeconds(2);
    ship->EMPHitted();
    EXPECT_TRUE(ship->isEMPHitted);
    // This is 3.05 s after the first hit. Had the second one restarted the stun, it would last
    // until 5 s.
    StepSeconds(1.05f);
    EXPECT_FALSE(ship->isEMPHitted) << "free 3 s after the first hit";
}

TEST_F(PlayerShipTest, ShipStaysHalfAUnitInsideTheArena) {
    arena->f_xLimit = 3;
    arena->f_yLimit = 5;
    ship->transform().SetPosition({9, -9, 0});
    StepSeconds(0.1f);
    // The limit of 3 less the half unit gives 2.5; on the other axis -5 plus the half gives -4.5.
    EXPECT_FLOAT_EQ(ship->transform().position().x, 2.5f);
    EXPECT_FLOAT_EQ(ship->transform().position().y, -4.5f);
}

TEST_F(PlayerShipTest, DragMovesByTheFingersScreenTravelWhereverTheCameraIs) {
    GameObject* cameraObject = GameObject::Create("Camera");
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 8.5f;
    TouchPad* pad = GameObject::Create("Pad")->AddComponent<TouchPad>();
    ship->transform().SetPosition({0, 0, 0});

    PointerEventData e;
    e.pointerId = 0;
    e.position = {500, 500};
    pad->OnPointerDown(e);
    cameraObject->transform.SetPosition({1, 0, -10});  // the camera follows between two events
    e.position = {600, 500};
    pad->OnDrag(e);
    // An orthographic camera shows twice its size from bottom to top, here 17 units across the
    // screen's height in pixels.
    const float unitsPerPixel = 2 * 8.5f / Screen::height;
    // The finger travelled 100 pixels, and the pad multiplies the distance by 1.2. The camera's
    // own shift of one unit must not be added, as it would be if world positions were compared.
    EXPECT_NEAR(ship->transform().position().x, 100 * unitsPerPixel * 1.2f, 1e-4f);
    EXPECT_EQ(ship->transform().position().y, 0);

    PointerEventData other = e;  // a second finger is ignored
    other.pointerId = 1;
    other.position = {900, 900};
    const Vector3 shipAt = ship->transform().position();
    pad->OnPointerDown(other);
    pad->OnDrag(other);
    EXPECT_EQ(ship->transform().position(), shipAt);
    // The pad still belongs to the first finger, so the second could not take it over.
    EXPECT_EQ(pad->pointerID, 0);

    ship->EMPHitted();  // a stunned ship does not move; the finger's progress is lost, not stored
    e.position = {800, 500};
    pad->OnDrag(e);
    EXPECT_EQ(ship->transform().position(), shipAt);
    pad->OnPointerUp(e);
    EXPECT_EQ(pad->pointerID, TouchPad::kNoPointer);
}

TEST_F(PlayerShipTest, CameraSmoothingDoesNothingAtFrameTimeZero) {
    GameObject* cameraObject = GameObject::Create("Camera");
    auto* follow = cameraObject->AddComponent<CameraMoveCtrl>();
    follow->target = ship->gameObject;
    ship->transform().SetPosition({2, 2, 0});
    // Scale 0 makes the frame time zero. Smoothing that divided by it would leave a broken
    // velocity behind, which is why the velocity is checked along with the position.
    Time::timeScale = 0;
    Step(10);
    EXPECT_EQ(cameraObject->transform.position(), Vector3(0, 0, 0));
    EXPECT_EQ(follow->velocity, Vector3(0, 0, 0));
    Time::timeScale = 1;
    StepSeconds(5);
    EXPECT_NEAR(cameraObject->transform.position().x, 2, 0.05f);
    // The camera settles 10 units in front of the ship's plane instead of on it.
    EXPECT_NEAR(cameraObject->transform.position().z, -10, 0.05f);
}
}  // namespace
