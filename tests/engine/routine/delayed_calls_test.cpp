// Delayed member calls: timing, several pending calls, cancelling, and owners that switch off.
#include "engine/routine/delayed_calls.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "tests/support/test_world.h"

namespace {
// Counts the calls made to each method, so a test can tell from the counters on which step a
// delayed call ran.
class Caller : public Component {
  public:
    void Fire() {
        ++fired;
        firedOnFrame = Time::frameCount;
    }
    void Other() { ++others; }
    void Again() {
        ++again;
        // The first and second calls schedule another one with no delay; the third does not, so
        // the chain ends by itself at 3.
        if (again < 3) Invoke(&Caller::Again, 0);
    }
    Routine Idle() {
        for (;;) co_await NextFrame{};
    }
    int fired = 0, others = 0, again = 0;
    uint64_t firedOnFrame = 0;
};
}  // namespace

class DelayedCallsTest : public WorldTest {
  protected:
    Caller* caller = nullptr;
    void SetUp() override {
        WorldTest::SetUp();
        caller = GameObject::Create("caller")->AddComponent<Caller>();
    }
};

TEST_F(DelayedCallsTest, RunsOnceAfterItsDelayAndSeveralOfOneMethodCoexist) {
    // At 1/60 s a frame, 0.1 s takes 6 frames and 0.2 s takes 12. The steps of 5 and 1, done
    // twice, look just before and just after each of these ends.
    caller->Invoke(&Caller::Fire, 0.1f);
    caller->Invoke(&Caller::Fire, 0.2f);
    EXPECT_TRUE(caller->IsInvoking(&Caller::Fire));
    EXPECT_FALSE(caller->IsInvoking(&Caller::Other));
    Step(5);
    EXPECT_EQ(caller->fired, 0);
    Step(1);
    EXPECT_EQ(caller->fired, 1) << "0.1 s at 1/60 s ends on the 6th frame";
    EXPECT_TRUE(caller->IsInvoking(&Caller::Fire));
    Step(5);
    EXPECT_EQ(caller->fired, 1);
    Step(1);
    EXPECT_EQ(caller->fired, 2);
    EXPECT_FALSE(caller->IsInvoking());
    Step(30);
    EXPECT_EQ(caller->fired, 2);
    EXPECT_EQ(DelayedCalls::PendingCount(), 0u);
}

TEST_F(DelayedCallsTest, AHalfSecondDelayInFramesOfThreeHundredthsEndsOnTheSeventeenthFrame) {
    caller->Invoke(&Caller::Fire, 0.5f);
    int frame = 0;
    // Sixteen frames of 0.03 s make 0.48 s, still short of 0.5; the seventeenth makes 0.51. The
    // limit of 30 ends the loop if the call does not come.
    while (caller->fired == 0 && frame < 30) {
        Step(1, 0.03f);
        ++frame;
    }
    EXPECT_EQ(frame, 17);
}

TEST_F(DelayedCallsTest, AZeroDelayWaitsForTheNextFrameAndACallScheduledByACallRunsLater) {
    caller->Invoke(&Caller::Again, 0);
    EXPECT_EQ(caller->again, 0);
    Step();
    EXPECT_EQ(caller->again, 1);
    Step();
    EXPECT_EQ(caller->again, 2);
    // One of these three frames runs the last call; the other two show that nothing more was
    // scheduled.
    Step(3);
    EXPECT_EQ(caller->again, 3);
}

TEST_F(DelayedCallsTest, CancelInvokeByMethodOrAll) {
    caller->Invoke(&Caller::Fire, 0.05f);
    caller->Invoke(&Caller::Fire, 0.1f);
    caller->Invoke(&Caller::Other, 0.05f);
    // Cancelling by method takes away both pending Fire calls, whatever their delay, and leaves
    // Other to run.
    caller->CancelInvoke(&Caller::Fire);
    EXPECT_FALSE(caller->IsInvoking(&Caller::Fire));
    EXPECT_TRUE(caller->IsInvoking());
    Step(10);
    EXPECT_EQ(caller->fired, 0);
    EXPECT_EQ(caller->others, 1);

    caller->Invoke(&Caller::Fire, 0.05f);
    caller->Invoke(&Caller::Other, 0.05f);
    caller->CancelInvoke();
    EXPECT_FALSE(caller->IsInvoking());
    Step(10);
    EXPECT_EQ(caller->fired, 0);
    EXPECT_EQ(caller->others, 1);
}

TEST_F(DelayedCallsTest, PausedTimeHoldsCalls) {
    Time::timeScale = 0;
    caller->Invoke(&Caller::Fire, 0.05f);
    // Sixty frames would be far more than the 0.05 s delay, but at time scale zero they add
    // nothing to it. Afterwards 0.05 s needs about three frames, so four are enough.
    Step(60);
    EXPECT_EQ(caller->fired, 0);
    Time::timeScale = 1;
    Step(4);
    EXPECT_EQ(caller->fired, 1);
}

TEST_F(DelayedCallsTest, DeactivationAndDestructionCancelButStopAllRoutinesDoesNot) {
    caller->Invoke(&Caller::Fire, 0.05f);
    caller->StartRoutine(caller->Idle());
    caller->StopAllRoutines();
    EXPECT_TRUE(caller->IsInvoking(&Caller::Fire)) << "StopAllRoutines leaves delayed calls alone";

    // Off and on again with no frame between: the call must be cancelled at the moment of
    // deactivation, not when it falls due.
    caller->gameObject->SetActive(false);
    caller->gameObject->SetActive(true);
    EXPECT_FALSE(caller->IsInvoking());
    Step(10);
    EXPECT_EQ(caller->fired, 0) << "a call on a deactivated object never runs";

    GameObject* parent = GameObject::Create("parent");
    Caller* child = GameObject::Create("child", parent)->AddComponent<Caller>();
    child->Invoke(&Caller::Fire, 0.05f);
    parent->SetActive(false);
    parent->SetActive(true);
    Step(10);
    EXPECT_EQ(child->fired, 0) << "deactivating a parent cancels its children's calls";

    // The child is active again through its parent, so this call is accepted. After the parent is
    // destroyed the test reads only the global count and leaves the child pointer alone.
    child->Invoke(&Caller::Fire, 0.05f);
    Destroy(parent);
    Step(10);
    EXPECT_EQ(DelayedCalls::PendingCount(), 0u);
}

TEST_F(DelayedCallsTest, InvokeOnAnInactiveObjectDoesNothingAndLogs) {
    Logger::StartCapture();
    caller->gameObject->SetActive(false);
    caller->Invoke(&Caller::Fire, 0);
    // The request is dropped, not kept until the object is active again.
    EXPECT_FALSE(caller->IsInvoking());
    EXPECT_TRUE(Logger::CapturedContains("Invoke ignored: caller is not active"));
}
