// Routines: waits, the frame they resume in, stopping, and owners that go away mid-body.
#include "engine/routine/routine_scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "tests/support/test_world.h"

using Lines = std::vector<std::string>;

namespace {
// Owns routine bodies that record into a shared log, tagging lines with the frame they ran in.
class Runner : public Component {
  public:
    // The log is the fixture's vector, held by reference, so lines of several runners land in one
    // list in the order they ran. It has to outlive every runner.
    explicit Runner(Lines& log) : log(log) {}

    void Note(const std::string& text) { log.push_back(text + "@" + std::to_string(Time::frameCount)); }

    // The name is taken by value so that the coroutine keeps its own copy across the wait; a
    // reference to the caller's temporary would dangle by the second note.
    Routine TwoSteps(std::string name) {
        Note(name + ":a");
        co_await NextFrame{};
        Note(name + ":b");
    }
    Routine Forever(std::string name) {
        for (;;) {
            Note(name);
            co_await NextFrame{};
        }
    }
    Routine WaitSeconds(double seconds) {
        co_await Seconds{seconds};
        Note("waited");
    }
    // Starts each inner routine from within the routine step, so the inner wait begins while a
    // pass over the routines is under way.
    Routine EveryFrameStartsAnother() {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame{};
            Note("outer");
            StartRoutine(TwoSteps("inner" + std::to_string(i)));
        }
    }
    Routine SwitchesOwnObjectOff(bool destroy) {
        Note("before");
        if (destroy)
            Destroy(gameObject);
        else
            gameObject->SetActive(false);
        Note("after");  // the body runs on to its next wait
        // The routine was stopped while its body was running, so it ends here and the last note
        // must not appear in the log.
        co_await NextFrame{};
        Note("resumed");
    }
    Routine StopsAllThenStartsAnother() {
        Note("first");
        StopAllRoutines();  // this one included: it ends at its wait
        // The start has to come after the stop, or the new routine would be stopped together with
        // the others.
        StartRoutine(Forever("second"));
        co_await NextFrame{};
        Note("never");
    }
    // The first wait begins in Update and ends in the same frame. The second begins when routines
    // are already being resumed at the end of a frame, so it lasts until the end of the next one.
    Routine EndOfFrameAfterUpdate() {
        Note("started");
        co_await EndOfFrame{};
        Note("end of frame");
        co_await EndOfFrame{};
        Note("second end of frame");
    }

    void Update() override {
        if (startInUpdate) {
            // Cleared at once so that only one Update starts the routine.
            startInUpdate = false;
            Note("Update");
            StartRoutine(EndOfFrameAfterUpdate());
        }
    }
    void LateUpdate() override {
        if (noteLateUpdate) Note("LateUpdate");
    }

    Lines& log;
    bool startInUpdate = false, noteLateUpdate = false;
};
}  // namespace

class Routines : public WorldTest {
  protected:
    Lines log;
    Runner* runner = nullptr;
    void SetUp() override {
        WorldTest::SetUp();
        runner = GameObject::Create("runner")->AddComponent<Runner>(log);
    }
};

TEST_F(Routines, StartRunsTheBodyToItsFirstWaitInsideTheCall) {
    RoutineHandle h = runner->StartRoutine(runner->TwoSteps("r"));
    // The line is there before any Step, since StartRoutine itself runs the body up to its first
    // wait.
    EXPECT_EQ(log, (Lines{"r:a@0"}));
    EXPECT_TRUE(RoutineScheduler::IsRunning(h));
    Step();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], "r:b@0") << "a wait begun between frames ends in the next frame";
    EXPECT_FALSE(RoutineScheduler::IsRunning(h));
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(Routines, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    // This frame has number 0 and logs nothing, as both flags are still off; the two that follow
    // are 1 and 2.
    Step();
    runner->startInUpdate = runner->noteLateUpdate = true;
    Step(2);
    EXPECT_EQ(log, (Lines{"Update@1", "started@1", "LateUpdate@1", "end of frame@1", "LateUpdate@2",
                          "second end of frame@2"}));
}

TEST_F(Routines, AWaitBegunDuringTheRoutineStepResumesInALaterFrame) {
    runner->StartRoutine(runner->EveryFrameStartsAnother());
    runner->StartRoutine(runner->Forever("loop"));
    Step(4);
    // Order within a pass follows record slots; what matters is the frame each line ran in.
    std::sort(log.begin(), log.end());
    // loop@0 stands here twice: once from inside StartRoutine and once from the first frame's
    // pass. inner0 starts in frame 0 and its second half comes in frame 1, not later in the same
    // pass. The outer routine ends in frame 2, so frame 3 has only inner2 and the loop.
    Lines expected{"loop@0",     "outer@0",    "inner0:a@0", "loop@0",     "inner0:b@1",
                   "outer@1",    "inner1:a@1", "loop@1",     "inner1:b@2", "outer@2",
                   "inner2:a@2", "loop@2",     "inner2:b@3", "loop@3"};
    // With both lists sorted the comparison ignores order but still counts repeated lines.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(log, expected);
}

TEST_F(Routines, SecondsWaitScaledTimeWhileNextFrameStepsAtTimeScaleZero) {
    Time::timeScale = 0;
    runner->StartRoutine(runner->WaitSeconds(0.1));
    runner->StartRoutine(runner->Forever("tick"));
    // Drops the tick written inside StartRoutine, so that 30 lines stand for 30 frames.
    log.clear();
    Step(30);
    EXPECT_EQ(log.size(), 30u) << "NextFrame routines keep stepping while paused";
    Time::timeScale = 1;
    log.clear();
    Step(5);
    EXPECT_TRUE(
        std::none_of(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("waited"); }));
    Step(1);
    // The paused frames were numbered 0 to 29 and still counted, so the sixth frame after the
    // pause is 35. Only the waiting time stood still, not the frame counter.
    EXPECT_NE(std::find(log.begin(), log.end(), "waited@35"), log.end())
        << "0.1 s at 1/60 s ends on the 6th frame";
}

TEST_F(Routines, AHalfSecondWaitInFramesOfThreeHundredthsEndsOnTheSeventeenthFrame) {
    runner->StartRoutine(runner->WaitSeconds(0));
    Step(1, 0.03f);
    EXPECT_EQ(log, (Lines{"waited@0"})) << "a zero wait still lasts until the next frame";

    log.clear();
    runner->StartRoutine(runner->WaitSeconds(0.5));
    int endedOn = 0;
    // Stops at the first frame that logs anything. Sixteen frames give 0.48 s and seventeen 0.51
    // s, the same end as for a delayed call of that length.
    for (int frame = 1; frame <= 30 && endedOn == 0; ++frame) {
        Step(1, 0.03f);
        if (!log.empty()) endedOn = frame;
    }
    EXPECT_EQ(endedOn, 17);
}

TEST_F(Routines, StopOneStopAllAndStaleHandles) {
    RoutineHandle a = runner->StartRoutine(runner->Forever("a"));
    RoutineHandle b = runner->StartRoutine(runner->Forever("b"));
    // StopRoutine clears the handle it is given, so a copy is needed to try the old value later.
    RoutineHandle staleCopy = a;
    runner->StopRoutine(a);
    EXPECT_TRUE(a.IsEmpty()) << "StopRoutine clears the caller's handle";
    log.clear();
    Step();
    EXPECT_EQ(log, (Lines{"b@0"}));

    // The stopped routine's slot is reused; its old handle must not reach the new routine.
    RoutineHandle c = runner->StartRoutine(runner->Forever("c"));
    // Both handles name the same slot, so the index alone cannot tell the stopped routine from the
    // new one. Stopping the old copy, even twice, must leave c running, which is checked below.
    EXPECT_EQ(c.index, staleCopy.index);
    runner->StopRoutine(staleCopy);
    runner->StopRoutine(staleCopy);
    RoutineHandle finished = runner->StartRoutine(runner->TwoSteps("done"));
    // Takes the two-step routine past its only wait, so its handle is out of date before it is
    // stopped.
    Step();
    RoutineHandle finishedCopy = finished;
    runner->StopRoutine(finished);  // already finished: nothing happens
    EXPECT_TRUE(RoutineScheduler::IsRunning(c));
    EXPECT_TRUE(RoutineScheduler::IsRunning(b));
    EXPECT_FALSE(RoutineScheduler::IsRunning(finishedCopy));

    runner->StopAllRoutines();
    log.clear();
    Step(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(Routines, ARoutineThatStopsAllOfItsOwnersAndStartsAnotherLeavesOnlyTheNewOneForDeactivationToStop) {
    runner->StartRoutine(runner->StopsAllThenStartsAnother());
    Step();
    // The first second@0 is written inside the nested StartRoutine, the other by the frame. The
    // routine that stopped everything ends at its wait and adds no further line.
    EXPECT_EQ(log, (Lines{"first@0", "second@0", "second@0"}));
    EXPECT_EQ(RoutineScheduler::RunningCount(), 1u);
    runner->gameObject->SetActive(false);
    log.clear();
    Step(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(Routines, AfterAWorldResetRoutinesAndObjectsRunInTheOrderOfAFreshProcess) {
    // Three routines and a second object take up places first, so that the reset has something to
    // give back. The handle is kept to show that it matches no routine started later.
    RoutineHandle old = runner->StartRoutine(runner->Forever("old1"));
    runner->StartRoutine(runner->Forever("old2"));
    runner->StartRoutine(runner->Forever("old3"));
    GameObject::Create("extra");
    // The old objects are gone from the world after this, so the runner pointer is not used again
    // below.
    World::Reset();
    log.clear();

    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    Runner* fresh = first->AddComponent<Runner>(log);
    for (const char* name : {"x", "y", "z"}) fresh->StartRoutine(fresh->Forever(name));
    // Each start has already written one line; only the order within the frame's pass is wanted.
    log.clear();
    Step();
    EXPECT_EQ(log, (Lines{"x@0", "y@0", "z@0"})) << "released slots are handed out from the lowest again";
    EXPECT_FALSE(RoutineScheduler::IsRunning(old));
    const std::vector<GameObject*> roots = World::Roots();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0], first);
    EXPECT_EQ(roots[1], second);
}

TEST_F(Routines, DeactivationStopsRoutinesForGoodEvenOnChildren) {
    GameObject* child = GameObject::Create("child", runner->gameObject);
    Runner* childRunner = child->AddComponent<Runner>(log);
    runner->StartRoutine(runner->Forever("parent"));
    childRunner->StartRoutine(childRunner->Forever("child"));
    // No frame runs between the two switches, so the routines must be stopped by the deactivation
    // itself, and activation must not bring them back.
    runner->gameObject->SetActive(false);
    runner->gameObject->SetActive(true);
    log.clear();
    Step(3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(Routines, ARoutineThatSwitchesOffOrDestroysItsOwnObjectMidBodyIsSafe) {
    // Deactivation comes first because its object can be switched on and used again; after
    // destruction there is nothing left for another round.
    for (bool destroy : {false, true}) {
        log.clear();
        // Read anew in each round: the first runs at frame 0 and then steps three times, so the
        // second expects before@3 and after@3.
        const std::string frame = std::to_string(Time::frameCount);
        RoutineHandle h = runner->StartRoutine(runner->SwitchesOwnObjectOff(destroy));
        EXPECT_EQ(log, (Lines{"before@" + frame, "after@" + frame}));
        EXPECT_FALSE(RoutineScheduler::IsRunning(h));
        // Switching the object on must not revive the stopped routine. In the second round this
        // also relies on Destroy leaving the object in memory until a later frame.
        runner->gameObject->SetActive(true);
        Step(3);
        EXPECT_EQ(log.size(), 2u) << (destroy ? "destroyed" : "deactivated");
        EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
    }
}

TEST_F(Routines, StartingOnAnInactiveObjectDoesNothingAndLogs) {
    Logger::StartCapture();
    runner->gameObject->SetActive(false);
    RoutineHandle h = runner->StartRoutine(runner->TwoSteps("never"));
    EXPECT_TRUE(h.IsEmpty());
    // The empty log shows that the body did not run even to its first wait: calling the coroutine
    // only creates it, and StartRoutine refused to run it.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Logger::CapturedContains("StartRoutine ignored: runner is not active"));
}

namespace {
/// Two routines started after `release` stopped others, as a later scene would start them; the order
/// their second steps ran in.
Lines OrderAfterReleases(Runner& runner, Lines& log, bool reuseLowestFirst) {
    RoutineHandle a = runner.StartRoutine(runner.Forever("a"));
    RoutineHandle b = runner.StartRoutine(runner.Forever("b"));
    runner.StopRoutine(a);
    runner.StopRoutine(b);  // released last, so handed out first
    // Without this call the first new routine gets b's slot and the second gets a's. A pass goes
    // by slot and a's is the lower, so second:b comes before first:b.
    if (reuseLowestFirst) RoutineScheduler::ReuseLowestSlotsFirst();
    log.clear();
    runner.StartRoutine(runner.TwoSteps("first"));
    runner.StartRoutine(runner.TwoSteps("second"));
    World::Frame(1.0f / 60);
    Lines order;
    // Entries 0 and 1 are the first steps, written inside the two StartRoutine calls. The rest
    // come from the frame, and the frame number is cut off: second:b@0 becomes second:b.
    for (std::size_t i = 2; i < log.size(); ++i) order.push_back(log[i].substr(0, log[i].find('@')));
    return order;
}
}  // namespace

TEST_F(Routines, ReusingTheLowestSlotsFirstResumesNewRoutinesInTheOrderTheyStarted) {
    // A scene that begins from slots in release order resumes its routines in another order than the
    // same scene in a fresh process; reusing the lowest slots first gives both the start order.
    EXPECT_EQ(OrderAfterReleases(*runner, log, false), (Lines{"second:b", "first:b"}));
    // Clears the runner's routines before the second run, so that only the choice of slots
    // differs.
    RoutineScheduler::StopAllFor(runner);
    EXPECT_EQ(OrderAfterReleases(*runner, log, true), (Lines{"first:b", "second:b"}));
}
