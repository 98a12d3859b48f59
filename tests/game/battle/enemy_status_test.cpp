/*
 * Takes an enemy ship through setup, damage, stun and death and checks its hit points, bar, flash
 * and sounds after each step. A ship is added hidden, given its name or hit points, then shown and
 * left to finish its short setup before anything hits it. Hits come in either through
 * OnTriggerEnter, where the toucher's tag picks the damage, or straight through HPChange with an
 * amount. Weapon damage, bar colours, the roster and the recorded sounds are shared through the
 * rig, so tests set the values they rely on.
 */
#include <gtest/gtest.h>

#include "engine/routine/routine_scheduler.h"
#include "tests/game/weapons/battle_rig.h"

namespace {
class EnemyStatusTest : public BattleRig {};

TEST_F(EnemyStatusTest, SetupFillsBarNameAndFullHitPoints) {
    EnemyStatus* enemy = AddEnemy({0, 0}, 135);
    enemy->str_Name = "User123";
    battle->color_EnemyHPNormal = Color::Hex(0x00FF00);
    enemy->gameObject->SetActive(true);
    // At 60 frames a second three frames are 0.05 s, short of the 0.1 s wait; the four that follow
    // bring it to about 0.117 s, just past it.
    Step(3);
    EXPECT_FALSE(enemy->isLive) << "setup waits 0.1 s after the ship is shown";
    Step(4);
    EXPECT_TRUE(enemy->isLive);
    EXPECT_EQ(enemy->f_myOriginalHP, 135);
    EXPECT_EQ(enemy->spr_HPBar->color, Color::Hex(0x00FF00));
    EXPECT_EQ(enemy->spr_HPBar->transform().localScale, Vector3(1, 1, 1));
    EXPECT_FALSE(enemy->spr_HPDMG->gameObject->activeSelf());
}

struct ReachCase {
    float distance;
    bool damaged;
};

// The reach is a strict limit: 6.49 is hit and 6.5 is not. The tag's digit picks entry 5 of the
// damage table, so a hit in reach leaves 100 - 12 = 88.
TEST_F(EnemyStatusTest, DamageOnlyWithinReachOfThePlayersShip) {
    WeaponData::Fallback().f_turretDMG[5] = 12;
    for (ReachCase c :
         {ReachCase{7, false}, ReachCase{6.5f, false}, ReachCase{6.49f, true}, ReachCase{6, true}}) {
        SCOPED_TRACE(c.distance);
        EnemyStatus* enemy = AddEnemy({c.distance, 0});
        PlacePlayer({0, 0});
        ShowAndSetUp(enemy);
        enemy->OnTriggerEnter(Toucher("PlayerMissile5"));
        EXPECT_FLOAT_EQ(enemy->f_hp, c.damaged ? 88 : 100);
        EXPECT_EQ(enemy->spr_HPDMG->gameObject->activeSelf(), c.damaged);
        enemy->gameObject->SetActive(false);
    }
}

TEST_F(EnemyStatusTest, TagsChargeTheirOwnDamage) {
    WeaponData::Fallback().f_turretDMG = {1, 2, 3, 4, 5, 6, 7, 8};
    WeaponData::Fallback().f_assistDMG = 10;
    struct TagCase {
        const char* tag;
        float lost;
    };
    // The ship stands 1 unit out, well within reach, so a loss of 0 comes from the tag alone. The
    // digit is an index: "PlayerMissile7" takes the eighth entry, 8, while "PlayerMissile8" has no
    // entry and costs nothing.
    for (TagCase c : {TagCase{"PlayerMissile0", 1}, TagCase{"PlayerMissile7", 8}, TagCase{"PlayerAssist", 10},
                      TagCase{"EMP", 0}, TagCase{"EnemyEMP", 0}, TagCase{"EnemyMissile", 0},
                      TagCase{"PlayerMissile8", 0}, TagCase{"Player", 0}}) {
        SCOPED_TRACE(c.tag);
        EnemyStatus* enemy = AddEnemy({1, 0});
        ShowAndSetUp(enemy);
        enemy->OnTriggerEnter(Toucher(c.tag));
        EXPECT_FLOAT_EQ(enemy->f_hp, 100 - c.lost);
        enemy->gameObject->SetActive(false);
    }
}

TEST_F(EnemyStatusTest, OverkillEmptiesTheBarAndCapsTheFlashAtFullWidth) {
    EnemyStatus* enemy = AddEnemy({1, 0}, 50);
    ShowAndSetUp(enemy);
    // 50 - 80 would give a bar scale of -0.6 and 80 / 50 a flash of 1.6; they are held at 0 and 1.
    enemy->HPChange(80);
    EXPECT_FALSE(enemy->isLive);
    EXPECT_EQ(enemy->spr_HPBar->transform().localScale, Vector3(0, 1, 1));
    EXPECT_EQ(enemy->spr_HPDMG->gameObject->transform.localScale, Vector3(1, 1, 1));
    EXPECT_EQ(sounds, std::vector<WeaponSounds::Kind>{WeaponSounds::Kind::Explosion});
}

TEST_F(EnemyStatusTest, BarTurnsLowAtThirtyFivePercent) {
    battle->color_EnemyHPNormal = Color::Hex(0x00FF00);
    battle->color_EnemyHPLow = Color::Hex(0xFF0000);
    struct LowCase {
        float damage;
        bool low;
    };
    // The limit itself counts as low: 64 damage leaves 36 of 100 and the normal colour, 65 leaves
    // 35 and the low one.
    for (LowCase c : {LowCase{64, false}, LowCase{65, true}}) {
        SCOPED_TRACE(c.damage);
        EnemyStatus* enemy = AddEnemy({1, 0}, 100);
        ShowAndSetUp(enemy);
        enemy->HPChange(c.damage);
        EXPECT_EQ(enemy->spr_HPBar->color, c.low ? battle->color_EnemyHPLow : battle->color_EnemyHPNormal);
        EXPECT_FLOAT_EQ(enemy->spr_HPBar->transform().localScale.x, (100 - c.damage) / 100);
        enemy->gameObject->SetActive(false);
    }
}

TEST_F(EnemyStatusTest, DamageFlashSitsAtTheBarEndThenFadesAndHides) {
    EnemyStatus* enemy = AddEnemy({1, 0}, 100);
    ShowAndSetUp(enemy);
    enemy->HPChange(25);
    GameObject* flash = enemy->spr_HPDMG->gameObject;
    EXPECT_EQ(flash->transform.position(), enemy->go_endPos->transform.position());
    EXPECT_FLOAT_EQ(flash->transform.localScale.x, 0.25f);
    EXPECT_EQ(enemy->spr_HPDMG->color, battle->color_EnemyHPLow);
    // The fade runs from 0.1 s to 0.6 s after the hit, so the flash is looked at once at 0.5 s,
    // before its end, and once at 0.7 s, after it.
    StepSeconds(0.5f);
    EXPECT_TRUE(flash->activeSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(flash->activeSelf()) << "hidden once the 0.5 s fade after 0.1 s ends";
}

TEST_F(EnemyStatusTest, EMPStunsEvenFarFromThePlayer) {
    EnemyStatus* enemy = AddEnemy({15, 0});
    ShowAndSetUp(enemy);
    EnemyMoveAuto* move = enemy->enemyMoveAuto.get();
    // Starts a move first, since an empty cor_Move after the stun would prove nothing if it had
    // been empty before. At 15 units the ship is far outside the 6.5 reach that limits damage.
    move->StartStay();
    ASSERT_FALSE(move->cor_Move.IsEmpty());
    enemy->OnTriggerEnter(Toucher("EMP"));
    EXPECT_TRUE(move->cor_Move.IsEmpty()) << "the move in progress is dropped";
    EXPECT_TRUE(enemy->ptclEMP->isPlaying());
    EXPECT_FLOAT_EQ(enemy->f_hp, 100);
}

TEST_F(EnemyStatusTest, DeathShrinksDeactivatesAndIgnoresASecondLethalHit) {
    EnemyStatus* enemy = AddEnemy({1, 0}, 30);
    ShowAndSetUp(enemy);
    enemy->HPChange(40);
    ASSERT_FALSE(enemy->isLive);
    Step(3);
    EXPECT_TRUE(enemy->gameObject->activeSelf()) << "still shrinking";
    // The first hit leaves -10, as hit points are not stopped at zero. Neither a second hit nor a
    // direct DeadAnim during the shrink may change that or add another explosion sound.
    float hp = enemy->f_hp;
    enemy->HPChange(40);
    enemy->DeadAnim();
    EXPECT_EQ(enemy->f_hp, hp);
    EXPECT_EQ(sounds.size(), 1u) << "one explosion";
    StepSeconds(0.25f);
    EXPECT_FALSE(enemy->gameObject->activeSelf());
    EXPECT_EQ(roster->i_enemyLiveCount(), 0);
}

TEST_F(EnemyStatusTest, DeathTakesAnExplosionFromThePool) {
    pools->pool_EnemyDestroy = ObjectPool([](GameObject&) {}, 2, pools->gameObject);
    EnemyStatus* enemy = AddEnemy({2, 3}, 10);
    ShowAndSetUp(enemy);
    // Damage equal to the remaining hit points is already lethal: 10 - 10 leaves 0 and the
    // explosion is taken.
    enemy->HPChange(10);
    EXPECT_EQ(pools->pool_EnemyDestroy.ActiveCount(), 1u);
    EXPECT_EQ(pools->pool_EnemyDestroy.Items()[0]->transform.position(), Vector3(2, 3, 0));
}
}  // namespace
