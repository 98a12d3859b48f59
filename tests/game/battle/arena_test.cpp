/*
 * Builds small battle arenas by hand and checks what InGameManager does with them over simulated
 * time: closing limits, pausing, mounting turrets and choosing a background. The scenes are made
 * inactive where fields must be filled first, then switched on, and frames are stepped through the
 * helpers of BattleTest. Results are read back from the manager's fields, the wall and turret
 * objects, and the captured log. Tests that loop over cases reset the world themselves, since the
 * fixture's SetUp runs once per test and not once per case.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/battle/in_game_manager.h"
#include "game/weapons/turret_index.h"
#include "tests/game/battle/battle_fixture.h"

namespace {
class ArenaTest : public BattleTest {
  protected:
    /// A battle root with a bare player object and the four walls, nothing else.
    InGameManager* MakeArena() {
        // Created inactive so that the player and walls are in place before SetActive(true) below
        // starts the arena.
        GameObject* root = GameObject::Create("InGameManager", nullptr, false);
        auto* arena = root->AddComponent<InGameManager>();
        arena->go_player = GameObject::Create("Player", nullptr, false);
        // Iterates over the addresses of the four fields, so the assignment through the pointer
        // stores each new wall in the arena itself.
        for (Ref<GameObject>* wall :
             {&arena->tr_Xlimit, &arena->tr_NegXlimit, &arena->tr_Ylimit, &arena->tr_NegYlimit})
            *wall = GameObject::Create("Wall");
        root->SetActive(true);
        return arena;
    }
};

// A time to run to and the limits expected then; routineDone marks a time by which both limits
// should have stopped.
struct LimitCase {
    float seconds;
    float expectX, expectY;
    bool routineDone;
};

TEST_F(ArenaTest, LimitsCloseAtFixedSpeedAndStopAtTheirMinimums) {
    // Between the two samples x falls from 5 to 3 in 13.4 s, about 0.15 units per second, while y
    // already rests at 5.
    for (const LimitCase c : {LimitCase{100.0f, 5.0f, 5.0f, false}, LimitCase{113.4f, 3.0f, 5.0f, true}}) {
        SCOPED_TRACE(c.seconds);
        World::Reset();
        InGameManager* arena = MakeArena();
        EXPECT_FALSE(arena->isGameStart);
        StepSeconds(c.seconds);
        EXPECT_NEAR(arena->f_xLimit, c.expectX, 0.01f);
        EXPECT_NEAR(arena->f_yLimit, c.expectY, 0.01f);
        if (!c.routineDone) {
            // Frame-time steps in single precision land within a couple of frames of the exact time.
            Step(2);
            EXPECT_LE(arena->f_yLimit, 5.0f);
        }
        EXPECT_FLOAT_EQ(arena->tr_Xlimit->transform.position().x, arena->f_xLimit);
        EXPECT_FLOAT_EQ(arena->tr_NegYlimit->transform.position().y, -arena->f_yLimit);
        if (c.routineDone) {
            // Exact equality is meant here: 300 more frames must not change x at all, and the
            // bound below allows an overshoot of less than 0.01 under 3.
            const float x = arena->f_xLimit;
            StepSeconds(5);
            EXPECT_EQ(arena->f_xLimit, x) << "the limits stay where the last step left them";
            EXPECT_GT(arena->f_xLimit, 3.0f - 0.01f);
        }
    }
}

TEST_F(ArenaTest, PausedArenaDoesNotMove) {
    InGameManager* arena = MakeArena();
    StepSeconds(10);
    const float x = arena->f_xLimit, wallX = arena->tr_Xlimit->transform.position().x;
    // The 600 frames still run at zero scale, so this shows that closing follows scaled time and
    // not the number of frames.
    Time::timeScale = 0;
    StepSeconds(10);
    EXPECT_EQ(arena->f_xLimit, x);
    EXPECT_EQ(arena->tr_Xlimit->transform.position().x, wallX);
    Time::timeScale = 1;
    StepSeconds(1);
    EXPECT_LT(arena->f_xLimit, x);
}

TEST_F(ArenaTest, SceneWithoutShipStartsAtOnceWithLimitsTen) {
    GameObject* root = GameObject::Create("InGameManager");
    auto* arena = root->AddComponent<InGameManager>();
    // Going off and on again activates the manager with go_player still unset, the case under
    // test.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(arena->f_xLimit, 10);
    EXPECT_EQ(arena->f_yLimit, 10);
    EXPECT_TRUE(arena->isGameStart);
    StepSeconds(5);
    EXPECT_EQ(arena->f_xLimit, 10) << "no shrinking";
}

TEST_F(ArenaTest, TurretsMountOnTheirSpotsAndBadSlotsAreSkipped) {
    auto& data = BattleData::Fallback();
    // slot: 0 mounted type 1; 1 entry -1 (skipped whatever the type); 2 type without template; 7 type 0.
    data.i_player_turret_equipped_index = {1, 0, 9, -1, -1, -1, -1, 0};
    // Slot 0 holds 4 here, which must reach the turret as i_myIndex, while the slot number itself
    // becomes i_myEquippedIndex.
    data.i_player_turret_equipped_upgradebutton_index = {4, -1, 2, -1, -1, -1, -1, 5};
    GameObject* root = GameObject::Create("InGameManager", nullptr, false);
    auto* arena = root->AddComponent<InGameManager>();
    arena->go_player = GameObject::Create("Player", nullptr, false);
    for (int i = 0; i < 8; ++i) arena->tr_spot.push_back(GameObject::Create("Spot", arena->go_player.get()));
    // A turned spot tells apart a turret that takes its spot's rotation from one that keeps a
    // world rotation: local rotation must read 0 below.
    arena->tr_spot[7]->transform.SetLocalRotation(90);
    int built = 0;
    arena->goTurretTemplates = {[&](GameObject& t) {
                                    t.name = "Turret0";
                                    ++built;
                                },
                                [&](GameObject& t) {
                                    t.name = "Turret1";
                                    // Deliberately not 1, so the scale check below proves that
                                    // mounting resets what the template set.
                                    t.transform.localScale = {2, 2, 2};
                                    ++built;
                                }};
    root->SetActive(true);

    ASSERT_EQ(arena->list_goTurret.size(), 2u);
    GameObject* first = arena->list_goTurret[0].get();
    EXPECT_EQ(first->name, "Turret1");
    EXPECT_EQ(first->parent(), arena->tr_spot[0].get());
    EXPECT_EQ(first->transform.localScale, Vector3::One());
    EXPECT_EQ(first->GetComponent<TurretIndex>()->i_myIndex, 4);
    EXPECT_EQ(first->GetComponent<TurretIndex>()->i_myEquippedIndex, 0);
    GameObject* last = arena->list_goTurret[1].get();
    EXPECT_EQ(last->parent(), arena->tr_spot[7].get());
    EXPECT_EQ(last->transform.localRotation(), 0);
    EXPECT_EQ(last->GetComponent<TurretIndex>()->i_myEquippedIndex, 7);
    EXPECT_TRUE(Logger::CapturedContains("Slot 2: turret type 9 has no template"));

    // Two valid slots built twice give built == 4. The frame stepped before counting lets the old
    // copies leave, so spot 0 must hold a single child.
    arena->TurretSpawn();  // again: the old copies go, fresh ones come
    Step();
    EXPECT_EQ(arena->list_goTurret.size(), 2u);
    EXPECT_EQ(built, 4);
    EXPECT_EQ(arena->tr_spot[0]->children().size(), 1u);
}

TEST_F(ArenaTest, StageOutsideTheListStillShowsABackground) {
    // Pairs of stage and background index: the index is stage - 1 held within 0 to 4, so 3 gives
    // 2, 0 gives 0 and 9 gives 4.
    for (const auto& [stage, shown] : {std::pair{3, 2}, std::pair{0, 0}, std::pair{9, 4}}) {
        World::Reset();
        BattleData::Fallback().i_selectLevel = stage;
        GameObject* root = GameObject::Create("InGameManager", nullptr, false);
        auto* arena = root->AddComponent<InGameManager>();
        arena->go_player = GameObject::Create("Player", nullptr, false);
        for (int i = 0; i < 5; ++i) arena->goBgList.push_back(GameObject::Create("Bg"));
        root->SetActive(true);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(arena->goBgList[i]->activeSelf(), i == shown) << stage;
    }
    EXPECT_TRUE(Logger::CapturedContains("Stage 9 has no background; showing stage 5's"));
}
}  // namespace
