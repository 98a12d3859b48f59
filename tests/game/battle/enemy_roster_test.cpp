/*
 * Checks how the roster prepares the enemies and counts them. The first tests call static
 * functions that turn a stage, a level or a draw from 0 to 1 into hit points, level or flag, and
 * need no frames. The others use the roster built by BattleRig: they draw names and flags from it
 * many times, activate it to run the set-up, or let ships die and read the count. Set-up finishes
 * some frames after activation, so those tests step before they look.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/game/weapons/battle_rig.h"

namespace {
class EnemyRosterTest : public BattleRig {};

TEST_F(EnemyRosterTest, HitPointsByStageAndLevel) {
    // Row is the stage, column is the level minus 1. A row is its first value times 1, 1.1, 1.2,
    // 1.5 and 1.8: stage 3 at level 4 is 150 * 1.5 = 225.
    const float table[6][5] = {{100, 110, 120, 150, 180},  // no stage chosen
                               {90, 99, 108, 135, 162},   {110, 121, 132, 165, 198},
                               {150, 165, 180, 225, 270}, {200, 220, 240, 300, 360},
                               {250, 275, 300, 375, 450}};
    for (int stage = 0; stage <= 5; ++stage)
        for (int lv = 1; lv <= 5; ++lv)
            EXPECT_EQ(EnemyManager::HPForStageAndLevel(stage, lv), table[stage][lv - 1])
                << stage << "/" << lv;
    EXPECT_EQ(EnemyManager::HPForStageAndLevel(9, 1), 100) << "any other stage is the last row";
    EXPECT_EQ(EnemyManager::HPForStageAndLevel(3, 0), 150) << "any other level counts as level 1";
}

TEST_F(EnemyRosterTest, LevelAndFlagTablesAtTheirBoundaries) {
    struct Case {
        float r;
        int level;
    };
    // Small draws give high levels, and a boundary belongs to the lower level: 0.0299 is still
    // level 5, 0.03 is already level 4.
    for (Case c : {Case{0, 5}, Case{0.0299f, 5}, Case{0.03f, 4}, Case{0.2f, 3}, Case{0.3f, 2}, Case{0.4f, 1},
                   Case{1, 1}})
        EXPECT_EQ(EnemyManager::LevelForDraw(c.r), c.level) << c.r;
    struct FlagCase {
        float r;
        int flag;
    };
    // Flag 0 has two ranges: it comes first from 0 and returns from 0.98 upwards, after flag 17.
    for (FlagCase c : {FlagCase{0, 0}, FlagCase{0.2999f, 0}, FlagCase{0.30f, 1}, FlagCase{0.45f, 2},
                       FlagCase{0.5499f, 2}, FlagCase{0.76f, 8}, FlagCase{0.95f, 15}, FlagCase{0.97f, 17},
                       FlagCase{0.9799f, 17}, FlagCase{0.98f, 0}, FlagCase{1, 0}})
        EXPECT_EQ(EnemyManager::FlagForDraw(c.r), c.flag) << c.r;
}

TEST_F(EnemyRosterTest, NamesAndFlagsStayInTheirRangesAndReachBothEnds) {
    struct NameCase {
        int index, low, high;
    };
    for (NameCase c : {NameCase{0, 100, 129}, NameCase{1, 130, 189}, NameCase{3, 220, 298},
                       NameCase{8, 700, 1199}, NameCase{12, 700, 1199}}) {
        SCOPED_TRACE(c.index);
        std::set<int> seen;
        // The widest range holds 500 numbers, so with even draws 20000 tries would miss a given
        // end with a chance of about e^-40.
        for (int draw = 0; draw < 20000; ++draw) {
            std::string name = roster->str_playerNameMaking(c.index);
            ASSERT_EQ(name.rfind("User", 0), 0u);
            int number = std::stoi(name.substr(4));
            ASSERT_GE(number, c.low);
            ASSERT_LE(number, c.high);
            seen.insert(number);
        }
        EXPECT_TRUE(seen.count(c.low));
        EXPECT_TRUE(seen.count(c.high));
    }
    std::set<int> flags;
    for (int draw = 0; draw < 20000; ++draw) {
        int flag = roster->i_flagIndex();
        ASSERT_GE(flag, 0);
        ASSERT_LE(flag, 17);
        flags.insert(flag);
    }
    // With the values held to 0..17 above, 18 distinct ones mean that each flag turned up.
    EXPECT_EQ(flags.size(), 18u);
}

TEST_F(EnemyRosterTest, SetupDrawsEveryEnemyHidesThemAndSwapsThePlayersStart) {
    BattleData::Fallback().i_selectLevel = 2;
    std::vector<EnemyStatus*> ships;
    for (int i = 0; i < 9; ++i) ships.push_back(AddEnemy({-16.0f + 4 * i, 10}));
    // Shown on purpose, so that finding them inactive later proves the set-up hid them.
    for (EnemyStatus* s : ships) s->gameObject->SetActive(true);
    PlacePlayer({0, -3});
    roster->gameObject->SetActive(true);
    EXPECT_EQ(roster->i_stage, 2);
    Step(7);
    int moved = -1;
    for (int i = 0; i < 9; ++i) {
        EnemyStatus* s = ships[static_cast<std::size_t>(i)];
        EXPECT_FALSE(s->gameObject->activeSelf());
        auto* spawner = s->gameObject->GetComponent<EnemyTurretSpawner>();
        // The level is drawn at random, so the expected hit points are worked out from the level
        // this ship received.
        EXPECT_EQ(s->f_hp, EnemyManager::HPForStageAndLevel(2, spawner->i_turretLv));
        EXPECT_EQ(s->str_Name.rfind("User", 0), 0u);
        if (s->transform().position() == Vector3(0, -3, 0)) moved = i;
    }
    ASSERT_GE(moved, 0) << "one enemy takes the player's start";
    // The two starts are exchanged: if ship 3 was moved, the player must stand at x = -16 + 12 =
    // -4.
    EXPECT_EQ(player->gameObject->transform.position(), Vector3(-16.0f + 4 * moved, 10, 0));
}

TEST_F(EnemyRosterTest, LiveCountAndRankCountOnlyLivingShips) {
    std::vector<EnemyStatus*> ships;
    for (int i = 0; i < 4; ++i) ships.push_back(AddEnemy({1, 0}, 10));
    EXPECT_EQ(roster->i_enemyLiveCount(), 0) << "hidden ships are not alive yet";
    roster->EnemySetActiveTrue();
    Step(7);
    EXPECT_EQ(roster->i_enemyLiveCount(), 4);
    ships[1]->HPChange(10);
    // No hit points are taken here: starting the death directly must also remove the ship from the
    // count.
    ships[3]->DeadAnim();
    EXPECT_EQ(roster->i_enemyLiveCount(), 2);
    ships[0]->HPChange(10);
    ships[2]->HPChange(10);
    EXPECT_EQ(roster->i_enemyLiveCount() + 1, 1) << "the player's rank";
}
}  // namespace
