/*
 * Follows a single pooled shot from release to recycling: how far it moves per frame, what makes
 * it explode and whom it hurts. The fixture swaps in a fresh two-shot pool, takes one shot from it
 * and hands it to the test. The tests then advance frames, or call OnTriggerEnter directly so that
 * a contact comes at a chosen moment. The enemy cases also depend on the roster, because a shot
 * notes a roster index that decides which ship it spares.
 */
#include <gtest/gtest.h>

#include "tests/game/weapons/battle_rig.h"

namespace {
class ProjectileTest : public BattleRig {
  protected:
    // The heading is in degrees, with 0 flying along +y. It is written after Get, which is early
    // enough because the shot takes its first step on the next frame.
    GameObject* FirePlayerShot(Vector2 at, float heading, float speed) {
        pools->pool_playerMissileNormal = ObjectPool(PlayerShot(speed), 2, pools->gameObject);
        GameObject* shot = pools->pool_playerMissileNormal.Get(at, 0);
        shot->transform.SetRotation(heading);
        return shot;
    }
    EnemyMissileMove* FireEnemyShot(Vector2 at, Vector3 step, float damage) {
        pools->pool_EnemyMissieNormal = ObjectPool(EnemyShot, 2, pools->gameObject);
        GameObject* shot = pools->pool_EnemyMissieNormal.Get(at, 0);
        auto* move = shot->GetComponent<EnemyMissileMove>();
        // The step is scaled by the shot's own speed: a length of 1 moves it 0.07 per frame, and
        // zero parks it.
        move->moveDir = step;
        move->f_myDMG = damage;
        return move;
    }
};

TEST_F(ProjectileTest, FirstStepOnTheFrameAfterFiring) {
    GameObject* shot = FirePlayerShot({0, 0}, 0, 0.25f);
    EXPECT_EQ(shot->transform.position(), Vector3(0, 0, 0));
    // Speed is distance per frame, so one frame gives 0.25 and two more give 3 x 0.25 = 0.75.
    Step(1);
    EXPECT_NEAR(shot->transform.position().y, 0.25f, 1e-6f);
    Step(2);
    EXPECT_NEAR(shot->transform.position().y, 0.75f, 1e-6f);
}

TEST_F(ProjectileTest, PlayerShotReachingTheLimitExactlyIsRecycledWithAnExplosion) {
    battle->f_xLimit = 3;
    GameObject* shot = FirePlayerShot({2.5f, 0}, -90, 0.5f);  // heading -90: flies along +x
    auto* move = shot->GetComponent<MissileMove>();
    // 2.5 + 0.5 lands exactly on the limit of 3, so the bounds check has to count equality as
    // outside.
    Step(1);
    EXPECT_FLOAT_EQ(shot->transform.position().x, 3.0f);
    EXPECT_TRUE(move->isExplosionOnce);
    EXPECT_FALSE(move->go_missile->activeSelf());
    EXPECT_TRUE(move->ptcl_hit->isPlaying());
    StepSeconds(0.35f);
    EXPECT_TRUE(shot->activeSelf()) << "the explosion plays for 0.4 s";
    StepSeconds(0.1f);
    EXPECT_FALSE(shot->activeSelf()) << "back in the pool";
}

TEST_F(ProjectileTest, ShotLeftBehindByAClosingWallIsRecycledAtItsFirstCheck) {
    GameObject* shot = FirePlayerShot({5, 0}, 0, 0);
    // The shot has speed 0 and stays at x = 5; lowering the limit to 4 is what puts it outside.
    battle->f_xLimit = 4;
    StepSeconds(0.12f);
    EXPECT_TRUE(shot->GetComponent<MissileMove>()->isExplosionOnce);
}

TEST_F(ProjectileTest, PlayerShotExplodesOnAnEnemyOnceAndKeepsItsTag) {
    GameObject* shot = FirePlayerShot({0, 0}, 0, 0.01f);
    shot->tag = "PlayerMissile3";
    auto* move = shot->GetComponent<MissileMove>();
    move->OnTriggerEnter(Toucher("Player"));
    EXPECT_FALSE(move->isExplosionOnce) << "only enemy ships stop a player shot";
    move->OnTriggerEnter(Toucher("Enemy"));
    EXPECT_TRUE(move->isExplosionOnce);
    StepSeconds(0.2f);
    move->OnTriggerEnter(Toucher("Enemy"));  // a second contact does not restart the explosion
    // This ends 0.45 s after the first hit but 0.25 s after the second, so a restarted 0.4 s
    // explosion would leave the shot active.
    StepSeconds(0.25f);
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_EQ(shot->tag, "PlayerMissile3");
}

TEST_F(ProjectileTest, EnemyShotFliesSevenHundredthsPerFrameAndVanishesAfterFiveSeconds) {
    EnemyMissileMove* shot = FireEnemyShot({0, 0}, {0, 1, 0}, 5);
    Step(10);
    EXPECT_NEAR(shot->transform().position().y, 0.7f, 1e-4f);
    shot->moveDir = {0, 0, 0};  // parked: it never leaves the arena
    StepSeconds(4.7f);
    EXPECT_TRUE(shot->gameObject->activeSelf());
    // 4.7 + 0.2 is just 4.9 s; the ten frames flown earlier supply the rest of the five-second
    // life.
    StepSeconds(0.2f);
    EXPECT_FALSE(shot->gameObject->activeSelf());
    EXPECT_FALSE(shot->ptcl_hit->isPlaying()) << "no explosion at the end of its life";
}

TEST_F(ProjectileTest, EnemyShotKeepsSteppingWhilePausedButItsLifeStandsStill) {
    EnemyMissileMove* shot = FireEnemyShot({0, 0}, {0, 1, 0}, 5);
    Time::timeScale = 0;
    // Movement counts frames, 200 x 0.07 = 14, while the life runs on scaled time, which is frozen
    // here.
    Step(200);
    EXPECT_NEAR(shot->transform().position().y, 14.0f, 1e-3f);
    EXPECT_TRUE(shot->gameObject->activeSelf()) << "more than 5 s of frames, no life spent";
}

TEST_F(ProjectileTest, EnemyShotSparesItsShooterAndHurtsOthersOnlyNearThePlayer) {
    PlacePlayer({0, 0});
    EnemyStatus* shooter = AddEnemy({2, 0});
    EnemyStatus* nearShip = AddEnemy({2, 1.5f});
    EnemyStatus* farShip = AddEnemy({8, 1.5f});
    for (EnemyStatus* s : {shooter, nearShip, farShip}) ShowAndSetUp(s);

    // Launched 0.4 from the shooter and 1.1 from the near ship, so the nearest roster entry is
    // index 0.
    EnemyMissileMove* own = FireEnemyShot({2, 0.4f}, {0, 0, 0}, 20);
    EXPECT_EQ(own->i_index, 0);
    own->OnTriggerEnter(*shooter->myCircleColr2d);
    EXPECT_FLOAT_EQ(shooter->f_hp, 100) << "its own shooter takes nothing";
    EXPECT_TRUE(own->isExplosionOnce) << "and the shot is lost";

    struct Case {
        EnemyStatus* struck;
        Vector2 contact;
        float hp;
    };
    for (Case c : {Case{nearShip, {2, 1.2f}, 80}, Case{farShip, {8, 1.2f}, 100}}) {
        EnemyMissileMove* shot = FireEnemyShot({2, 0.4f}, {0, 0, 0}, 20);
        ASSERT_EQ(shot->i_index, 0);
        // Moved after launch, so index 0 stays recorded although the contact point may be closer
        // to another ship. The contacts lie about 2.3 and 8.1 from the player; the first costs 20
        // of 100 hit points, the second none.
        shot->transform().SetPosition(c.contact);
        shot->OnTriggerEnter(*c.struck->myCircleColr2d);
        EXPECT_FLOAT_EQ(c.struck->f_hp, c.hp);
        EXPECT_TRUE(shot->isExplosionOnce);
    }
}

TEST_F(ProjectileTest, ExplodedEnemyShotStillDamagesAShipThatNewlyTouchesIt) {
    PlacePlayer({0, 0});
    EnemyStatus* shooter = AddEnemy({-3, 0});
    EnemyStatus* other = AddEnemy({1, 0});
    ShowAndSetUp(shooter);
    ShowAndSetUp(other);
    EnemyMissileMove* shot = FireEnemyShot({-2.5f, 0}, {0, 0, 0}, 7);
    // Exploding first shows that the explosion leaves the collider on, so the later contact still
    // costs 7: 100 - 7 = 93.
    shot->HitAndDestroy();
    shot->transform().SetPosition({1, 0.2f});
    shot->OnTriggerEnter(*other->myCircleColr2d);
    EXPECT_FLOAT_EQ(other->f_hp, 93);
    EXPECT_TRUE(shot->myCirCol2d->enabled());
}

TEST_F(ProjectileTest, ShooterRecordKeepsIndexZeroWithNoShipWithinTen) {
    AddEnemy({30, 0});
    AddEnemy({-30, 0});
    EnemyMissileMove* shot = FireEnemyShot({0, 0}, {0, 0, 0}, 1);
    EXPECT_EQ(shot->i_index, 0);
    // The direct lookup has no such cut-off in this case: ship 1 is 5 away and ship 0 is 55 away.
    EXPECT_EQ(EnemyMissileMove::NearestRosterIndex({-25, 0}), 1);
}
}  // namespace
