/*
 * Drives an enemy ship's movement and checks both its position and its state. A run in progress
 * shows as a non-empty cor_Move; when it ends, the handle empties and a delayed InvokeCor is left
 * pending to choose the next move. Tests start runs by hand, then step the world and look at both
 * signs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/weapons/battle_rig.h"

namespace {
class EnemyMoveTest : public BattleRig {
  protected:
    /// A shown, set-up ship whose first move has not been chosen yet (that would start at 0.3 s).
    EnemyMoveAuto* ReadyShip(Vector2 at) {
        EnemyStatus* status = AddEnemy(at);
        ShowAndSetUp(status);
        EnemyMoveAuto* move = status->enemyMoveAuto.get();
        // Drops the pending first choice, which would otherwise replace the run a test starts by
        // hand.
        move->CancelInvoke();
        return move;
    }
    static bool MoveChosenSoon(EnemyMoveAuto* move) { return move->IsInvoking(&EnemyMoveAuto::InvokeCor); }
};

TEST_F(EnemyMoveTest, FirstMoveIsChosenThreeTenthsAfterTheShipIsShown) {
    EnemyStatus* status = AddEnemy({0, 0});
    status->gameObject->SetActive(true);
    EnemyMoveAuto* move = status->enemyMoveAuto.get();
    // 0.28 s and then 0.32 s bracket the 0.3 s delay without depending on the exact frame.
    StepSeconds(0.28f);
    EXPECT_TRUE(move->cor_Move.IsEmpty());
    EXPECT_TRUE(MoveChosenSoon(move));
    StepSeconds(0.04f);
    EXPECT_FALSE(MoveChosenSoon(move));
}

TEST_F(EnemyMoveTest, StraightRunToANearTargetEndsAfterItsFirstStep) {
    EnemyMoveAuto* move = ReadyShip({0, 0});
    // The first step is taken inside this call, before any frame runs. It leaves 0.02 to go, less
    // than another step, and that counts as arrived.
    move->StartStraightTo({0.05f, 0}, 0.03f);
    EXPECT_NEAR(move->transform().position().x, 0.03f, 1e-6f);
    EXPECT_TRUE(move->cor_Move.IsEmpty()) << "the run is over";
    EXPECT_TRUE(MoveChosenSoon(move));
}

TEST_F(EnemyMoveTest, StraightRunMovesAFixedStepPerFrameUntilItArrives) {
    EnemyMoveAuto* move = ReadyShip({0, 0});
    move->StartStraightTo({0, 2}, 0.04f);
    Step(10, 0.05f);  // the frame time does not change the step
    // One step at the start plus one in each of ten frames: 11 times 0.04.
    EXPECT_NEAR(move->transform().position().y, 0.44f, 1e-4f);
    EXPECT_FALSE(move->cor_Move.IsEmpty());
}

TEST_F(EnemyMoveTest, ChaseThatReachesThePlayerEndsAtOnce) {
    // One step of 0.04 leaves 0.29 to the player, which already counts as reaching it.
    PlacePlayer({0.33f, 0});
    EnemyMoveAuto* move = ReadyShip({0, 0});
    move->StartChase();
    EXPECT_NEAR(move->transform().position().x, 0.04f, 1e-6f) << "one step at the default speed";
    EXPECT_TRUE(move->cor_Move.IsEmpty());
    EXPECT_TRUE(MoveChosenSoon(move));
    StepSeconds(0.12f);
    EXPECT_FALSE(MoveChosenSoon(move)) << "the next move was chosen 0.1 s later";
}

TEST_F(EnemyMoveTest, EdgePullBack) {
    battle->f_xLimit = 3;
    battle->f_yLimit = 5;
    EnemyMoveAuto* move = ReadyShip({0, 0});
    struct Case {
        float in, outX, outY;
    };
    // With an x limit of 3, 2.7 is near enough to the edge to be pulled 2 units inward, while 2.5
    // is left alone. The y limit is 5, so 2.7 stays and 4.6 becomes 2.6.
    for (Case c : {Case{2.7f, 0.7f, 2.7f}, Case{-2.7f, -0.7f, -2.7f}, Case{2.5f, 2.5f, 2.5f},
                   Case{4.6f, 2.6f, 2.6f}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.in);
        EXPECT_NEAR(move->CheckXPos(c.in), c.outX, 1e-5f);
        EXPECT_NEAR(move->CheckYPos(c.in), c.outY, 1e-5f);
    }
    battle->f_xLimit = 0.8f;  // a tiny arena: the pull-back is not clamped
    EXPECT_NEAR(move->CheckXPos(0.4f), 0.4f, 1e-5f);
}

// Whole-arena targets keep half a unit from each limit, near-player targets stay within half a
// unit of the player on each axis, and small-area targets stay within one unit of the centre.
TEST_F(EnemyMoveTest, PickersStayInsideTheArena) {
    battle->f_xLimit = 6;
    battle->f_yLimit = 9;
    PlacePlayer({1, -2});
    EnemyMoveAuto* move = ReadyShip({0, 0});
    for (int i = 0; i < 2000; ++i) {
        Vector2 all = move->newPosAllArea();
        ASSERT_LE(std::fabs(all.x), 5.5f);
        ASSERT_LE(std::fabs(all.y), 8.5f);
        Vector2 near = move->newPosNearPlayer();
        ASSERT_LE(std::fabs(near.x - 1), 0.5f);
        ASSERT_LE(std::fabs(near.y + 2), 0.5f);
        Vector2 small = move->newposSmallArea();
        ASSERT_LE(std::fabs(small.x), 1.0f);
        ASSERT_LE(std::fabs(small.y), 1.0f);
    }
}

TEST_F(EnemyMoveTest, ShipInTheEdgeBandRestartsEveryStepYetMovesOneStepEachTime) {
    battle->f_xLimit = 3;
    battle->f_yLimit = 20;
    PlacePlayer({0, 0});
    EnemyMoveAuto* move = ReadyShip({4, 0});
    move->StartStraightTo({0, 0}, 0.04f);
    EXPECT_NEAR(move->transform().position().x, 3.96f, 1e-5f);
    EXPECT_TRUE(move->cor_Move.IsEmpty()) << "dropped by its own edge check";
    EXPECT_TRUE(MoveChosenSoon(move));
    // Taken after the first step, so the distance below counts only the restarts.
    Vector3 before = move->transform().position();
    StepSeconds(1.0f);
    float travelled = Vector3::Distance(before, move->transform().position());
    EXPECT_GT(travelled, 0.0f);
    EXPECT_LE(travelled, 11 * 0.04f) << "at most one step per 0.1 s restart";
}

// Each hit keeps its own timer of a little over 3 s. The first ending frees the ship although the
// second is still counting, and the second ending restarts whatever move is then running.
TEST_F(EnemyMoveTest, TwoEMPHitsOneSecondApart) {
    EnemyMoveAuto* move = ReadyShip({0, 0});
    const float dt = 0.01f;
    move->StartStraightTo({0, 5}, 0.04f);
    move->HitEMP();
    Vector3 frozen = move->transform().position();
    StepSeconds(1.0f, dt);
    move->HitEMP();
    StepSeconds(2.05f, dt);  // 3.05 s after the first hit
    EXPECT_EQ(move->transform().position(), frozen) << "no move while stunned";
    EXPECT_FALSE(MoveChosenSoon(move));
    StepSeconds(0.1f, dt);  // 3.15 s: the first stun has ended
    EXPECT_TRUE(MoveChosenSoon(move) || !move->cor_Move.IsEmpty());
    StepSeconds(0.1f, dt);  // 3.25 s: a new move runs while the second stun still counts
    EXPECT_FALSE(move->cor_Move.IsEmpty());
    // Kept to tell a restarted move from one that simply went on: a restart gives a new handle.
    RoutineHandle running = move->cor_Move;
    StepSeconds(0.8f, dt);  // 4.05 s: not yet
    StepSeconds(0.1f, dt);  // 4.15 s: the second stun ended and restarted the move
    EXPECT_NE(move->cor_Move, running);
}

TEST_F(EnemyMoveTest, NoStepsWhileTheTimeScaleIsZero) {
    EnemyMoveAuto* move = ReadyShip({0, 0});
    move->StartStraightTo({0, 5}, 0.04f);
    // Already includes the step taken at the start, so exactly one more is expected once time runs
    // again.
    Vector3 start = move->transform().position();
    Time::timeScale = 0;
    Step(30);
    EXPECT_EQ(move->transform().position(), start);
    EXPECT_FALSE(move->cor_Move.IsEmpty()) << "the run waits, it is not dropped";
    Time::timeScale = 1;
    Step(1);
    EXPECT_NEAR(move->transform().position().y, start.y + 0.04f, 1e-5f);
}
}  // namespace
