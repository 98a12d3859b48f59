/*
 * Checks when touching colliders raise an enter event, who hears it and in what order. Most tests
 * place objects, run Step() and compare the lines that recorder components wrote to the shared
 * TriggerLog. Step() also empties that log, so a comparison sees only what was written since the
 * last one. Some recorders also disable colliders or destroy objects from inside the callback, to
 * see how the rest of the step is delivered.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "physics_fixture.h"

namespace {
// The lines are compared in order, and the object created first hears first.
const Lines kBothEnter{"a<-b", "b<-a"};

TEST_F(PhysicsTest, EnterOnceWhileOverlappingAndAgainAfterSeparating) {
    GameObject* a = Circle("a", {0, 0});
    // The radii add up to 1, so 0.9 apart is an overlap. Moving a to x = 5 leaves them 4.1 apart,
    // and x = 0.2 brings them back to 0.7.
    Circle("b", {0.9f, 0});
    EXPECT_EQ(Step(), kBothEnter);
    EXPECT_EQ(Step(), Lines{});  // still overlapping: no repeat
    a->transform.localPosition = {5, 0};
    EXPECT_EQ(Step(), Lines{});  // separated
    a->transform.localPosition = {0.2f, 0};
    EXPECT_EQ(Step(), kBothEnter);
}

// A pair of functions that switch something off and on again, so one test body covers both the
// collider's own switch and the whole object's.
struct Toggle {
    const char* name;
    void (*off)(GameObject&);
    void (*on)(GameObject&);
    bool stepBetween;
};

void ColliderOff(GameObject& o) {
    o.GetComponent<Collider>()->SetEnabled(false);
}
void ColliderOn(GameObject& o) {
    o.GetComponent<Collider>()->SetEnabled(true);
}
void ObjectOff(GameObject& o) {
    o.SetActive(false);
}
void ObjectOn(GameObject& o) {
    o.SetActive(true);
}

class ReEnable : public PhysicsTest, public ::testing::WithParamInterface<Toggle> {};

TEST_P(ReEnable, SwitchingOffAndOnWhileOverlappingGivesANewEnter) {
    const Toggle& t = GetParam();
    GameObject* a = Circle("a", {0, 0});
    Circle("b", {0.5f, 0});
    ASSERT_EQ(Step(), kBothEnter);
    t.off(*a);
    // Without a step in between, the circles overlap at both steps and no step sees them apart.
    // The new enter then has to come from the switching itself.
    if (t.stepBetween) {
        EXPECT_EQ(Step(), Lines{});  // nothing while switched off
    }
    t.on(*a);
    EXPECT_EQ(Step(), kBothEnter);
    EXPECT_EQ(Step(), Lines{});
}

INSTANTIATE_TEST_SUITE_P(Physics, ReEnable,
                         ::testing::Values(Toggle{"ColliderWithStep", ColliderOff, ColliderOn, true},
                                           Toggle{"ColliderNoStep", ColliderOff, ColliderOn, false},
                                           Toggle{"ObjectWithStep", ObjectOff, ObjectOn, true},
                                           Toggle{"ObjectNoStep", ObjectOff, ObjectOn, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, DisabledColliderOrInactiveObjectGivesNothing) {
    Circle("a", {0, 0});
    Circle("disabled", {0.3f, 0})->GetComponent<Collider>()->SetEnabled(false);
    Circle("inactive", {-0.3f, 0})->SetActive(false);
    // The child stays switched on itself and overlaps a. Only its inactive parent keeps it from
    // taking part.
    GameObject* parentOff = GameObject::Create("parentOff", nullptr, false);
    Circle("child", {0, 0.3f})->SetParent(parentOff);
    EXPECT_EQ(Step(), Lines{});
}

TEST_F(PhysicsTest, TwoCollidersOnOneObjectNeverPair) {
    GameObject* a = Circle("a", {0, 0});
    // If the two colliders did pair, the recorder that Circle() added would write "a<-a".
    a->AddComponent<BoxCollider>();
    EXPECT_EQ(Step(), Lines{});
}

TEST_F(PhysicsTest, BrokenTransformTouchesNothing) {
    Circle("a", {0, 0});
    // Comparisons with NaN are false, so an overlap test that only looks for a reason to reject
    // would report a hit. The circle has its NaN in x and the turned box in y.
    Circle("nan", {std::nanf(""), 0});
    Box("nanBox", {0, std::nanf("")}, {1, 1}, 30);
    EXPECT_EQ(Step(), Lines{});
}

class TagRecorder : public Component {
  public:
    void OnTriggerEnter(Collider& other) override {
        TriggerLog::Lines().push_back(gameObject->name + " saw tag " + other.gameObject->tag);
    }
};

TEST_F(PhysicsTest, AlsoNotifyObjectHearsTheEnterAndTheOtherSideReadsTheTouchingCollidersTag) {
    GameObject* shot = GameObject::Create("shot");
    shot->tag = "Shot";
    // The shot has no collider of its own, so it can hear the enter only through alsoNotify on the
    // stun circle.
    shot->AddComponent<EnterRecorder>();
    GameObject* stun = Circle("stun", {0, 0}, 1.0f);
    stun->tag = "Stun";
    stun->SetParent(shot);
    stun->GetComponent<Collider>()->alsoNotify = shot;
    GameObject* ship = GameObject::Create("ship");
    ship->transform.localPosition = {1.2f, 0};
    ship->AddComponent<CircleCollider>();
    ship->AddComponent<TagRecorder>();
    // The touching collider's own object hears first, then the one named in alsoNotify, then the
    // other side. The ship reads "Stun", the tag of the object holding the collider, not its
    // parent's "Shot".
    EXPECT_EQ(Step(), (Lines{"stun<-ship", "shot<-ship", "ship saw tag Stun"}));
}

/// Switches its own collider off on the first enter, as a laser flash does after it fires.
class SwitchOffOnEnter : public Component {
  public:
    // Runs in the middle of the step's deliveries, when the laser's enters with the second and
    // third ship are still to come.
    void OnTriggerEnter(Collider&) override { gameObject->GetComponent<Collider>()->SetEnabled(false); }
};

TEST_F(PhysicsTest, EventsComeInCreationOrderAndAllArriveEvenAfterACallbackSwitchesTheColliderOff) {
    // Placed so that neither x nor y order matches creation order.
    Circle("ship1", {0, 2});
    Circle("ship2", {0, -2});
    Circle("ship3", {0, 0});
    // Reaches from y = -2.5 to 2.5, so it touches the ships at 2, -2 and 0 in the same step.
    GameObject* laser = Box("laser", {0, 0}, {0.2f, 5});
    laser->AddComponent<SwitchOffOnEnter>();
    EXPECT_EQ(Step(), (Lines{"ship1<-laser", "laser<-ship1", "ship2<-laser", "laser<-ship2", "ship3<-laser",
                             "laser<-ship3"}));
    EXPECT_FALSE(laser->GetComponent<Collider>()->enabled());
    // The laser still lies across the ships, but its collider is now off, so nothing more is
    // reported.
    EXPECT_EQ(Step(), Lines{});
}

/// Destroys whatever it touches, optionally freeing it at once.
class DestroyOtherOnEnter : public Component {
  public:
    bool freeNow = false;
    void OnTriggerEnter(Collider& other) override {
        TriggerLog::Lines().push_back(gameObject->name + " destroys " + other.gameObject->name);
        Destroy(other.gameObject);
        // Frees the other object before the callback returns, so the step must not use it
        // afterwards, not even to deliver its half of the pair.
        if (freeNow) World::FlushDestroys();
    }
};

class DestroyInCallback : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DestroyInCallback, DestroyedReceiversAreSkippedSafely) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<CircleCollider>();
    a->AddComponent<DestroyOtherOnEnter>()->freeNow = GetParam();
    // This circle and the next carry recorders, so a "b<-a" or "c<-a" in the log would mean that a
    // destroyed object was still notified.
    Circle("b", {0.5f, 0});
    Circle("c", {-0.5f, 0});
    EXPECT_EQ(Step(), (Lines{"a destroys b", "a destroys c"}));
    World::FlushDestroys();
    // Only a is left, whichever moment the other two were freed.
    EXPECT_EQ(World::ObjectCount(), 1u);
    EXPECT_EQ(Step(), Lines{});
}

INSTANTIATE_TEST_SUITE_P(Physics, DestroyInCallback, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "FreedAtOnce" : "EndOfFrame"; });

/// Moves towards the origin in its fixed step.
class Approach : public Component {
  public:
    void FixedUpdate() override { transform().localPosition.x -= 1.0f; }
};

TEST_F(PhysicsTest, TheFrameStepsTriggersAfterFixedUpdate) {
    Circle("a", {0, 0});
    // At 1.5 the circles are apart, as their radii add up to 1. The enter can appear in this frame
    // only if FixedUpdate moves b to 0.5 before the triggers are checked.
    Circle("b", {1.5f, 0})->AddComponent<Approach>();
    World::Frame(Time::fixedDeltaTime);  // Start runs; b moves to 0.5 in its first fixed step
    EXPECT_EQ(TriggerLog::Take(), kBothEnter);
}
}  // namespace
