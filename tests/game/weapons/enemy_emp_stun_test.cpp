/*
 * Fires the shipped enemy EMP shot next to the player or an enemy ship and checks when its two
 * colliders open and whom it stuns. The colliders open about 0.1 s after creation, so the tests
 * step past that before they expect a stun.
 */
#include <gtest/gtest.h>

#include "game/scenes/weapon_templates.h"
#include "game/weapons/projectiles/enemy_emp_missile.h"
#include "tests/game/weapons/beam_rig.h"

namespace {
class EnemyEMPStunTest : public BeamRig {
  protected:
    /// The shipped enemy EMP shot at `at`, flying up.
    static EnemyEMPMissile* Shot(Vector2 at) {
        GameObject* shot = Instantiate(&WeaponTemplates::EnemyMissileEMP, nullptr,
                                       [at](GameObject& root) { root.transform.SetPosition(at); });
        return shot->GetComponent<EnemyEMPMissile>();
    }
};

TEST_F(EnemyEMPStunTest, CollidersStayClosedForTheFirstTenth) {
    EnemyEMPMissile* emp = Shot({0, 0});
    ASSERT_TRUE(emp->circleCol2d && emp->empCircleCol2d);
    EXPECT_EQ(emp->empCircleCol2d->gameObject->tag, "EnemyEMP");
    EXPECT_FALSE(emp->circleCol2d->enabled());
    EXPECT_FALSE(emp->empCircleCol2d->enabled());
    StepSeconds(0.12f);
    EXPECT_TRUE(emp->circleCol2d->enabled());
    EXPECT_TRUE(emp->empCircleCol2d->enabled());
}

TEST_F(EnemyEMPStunTest, StunsThePlayersShipItTouches) {
    // A 0.5 circle at y = 0.3 already covers the shot's starting point, so the stun waits only for
    // the colliders to open.
    ArmPlayer({0, 0.3f});
    Shot({0, 0});
    EXPECT_FALSE(player->isEMPHitted);
    StepSeconds(0.15f);
    EXPECT_TRUE(player->isEMPHitted);
}

TEST_F(EnemyEMPStunTest, StunAreaStunsAnEnemyShipFarFromThePlayer) {
    // The player is moved far off so that a stun seen here can only concern the enemy ship.
    PlacePlayer({-15, -15});
    EnemyStatus* ship = AddEnemy({12, 12});
    ShowAndSetUp(ship);
    Shot({12, 11.3f});  // the area reaches the hull before the shot itself does
    StepSeconds(0.15f);
    EXPECT_TRUE(ship->ptclEMP->isPlaying());
    EXPECT_FALSE(player->isEMPHitted);
}
}  // namespace
