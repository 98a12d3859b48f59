// The order of one frame and the frame's time: delta clamp, time scale, fixed steps.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "tests/support/test_world.h"

using Lines = std::vector<std::string>;

namespace {
// Does each kind of frame work once, recording when it runs.
class FrameProbe : public Component {
  public:
    explicit FrameProbe(Lines& log) : log(log) {}
    // Queues one job of each kind from the first frame, all with no delay, so that the log shows
    // the place of each in the frame and whether it waits for the next one.
    void Start() override {
        log.push_back("Start");
        StartRoutine(AfterNextFrame());
        StartRoutine(AtEndOfFrame());
        Invoke(&FrameProbe::Delayed, 0);
        // The tween writes through the pointer after Start has returned, so its target has to be a
        // member and not a local.
        Tweens::Float(gameObject, &value, 1, 0).OnComplete([this] { log.push_back("tween"); });
    }
    void FixedUpdate() override { log.push_back("FixedUpdate"); }
    void Update() override { log.push_back("Update"); }
    void LateUpdate() override { log.push_back("LateUpdate"); }
    void Delayed() { log.push_back("delayed call"); }
    Routine AfterNextFrame() {
        co_await NextFrame{};
        log.push_back("routine");
    }
    Routine AtEndOfFrame() {
        co_await EndOfFrame{};
        log.push_back("end-of-frame routine");
    }
    Lines& log;
    float value = 0;
};

class FixedCounter : public Component {
  public:
    // Reads Time::deltaTime from inside the fixed step, where it has to be the step length and not
    // the length of the frame.
    void FixedUpdate() override {
        ++calls;
        stepSeen = Time::deltaTime;
    }
    int calls = 0;
    float stepSeen = 0;
};
// Classes that reach the per-frame passes in different ways; each records "<label>.<hook>".
class PassBase : public Component {
  public:
    // The derived classes reuse this constructor, so they differ only in which hooks they override
    // and from where.
    PassBase(Lines& log, std::string label) : log(log), label(std::move(label)) {}
    void Note(const char* hook) { log.push_back(std::string(label).append(".").append(hook)); }
    Lines& log;
    std::string label;
};
class UpdatesOnly : public PassBase {  // overrides Update alone
  public:
    using PassBase::PassBase;
    void Update() override { Note("Update"); }
};
class InheritsUpdate : public UpdatesOnly {  // overrides nothing itself
  public:
    using UpdatesOnly::UpdatesOnly;
};
class PrivateLate : public PassBase {  // its override is out of reach from outside
  public:
    using PassBase::PassBase;

  private:
    void LateUpdate() override { Note("LateUpdate"); }
};
// Has a Start but no per-frame override, so its only line in the log may be that Start.
class NoPasses : public PassBase {
  public:
    using PassBase::PassBase;
    void Start() override { Note("Start"); }
};
}  // namespace

class WorldFrame : public WorldTest {};

TEST_F(WorldFrame, StepsRunInTheContractOrder) {
    Lines log;
    // The ids are kept so that both hooks can be removed before the local log they refer to goes
    // out of scope.
    std::vector<int> hooks;
    for (auto [hook, text] :
         {std::pair{World::Hook::Input, "input"}, std::pair{World::Hook::Render, "render"}})
        hooks.push_back(World::AddHook(hook, [&log, text] { log.push_back(text); }));
    GameObject::Create("probe")->AddComponent<FrameProbe>(log);

    // Frames of 0.025 s: one fixed step each.
    Step(2, 0.025f);
    for (int id : hooks) World::RemoveHook(id);
    // The zero-length tween finishes in the first frame, while the zero-delay Invoke and the
    // NextFrame routine run in the second, after Update. Of the 0.025 s per frame 0.02 is used,
    // and the 0.005 left over makes 0.03 in the second, still one step.
    EXPECT_EQ(log,
              (Lines{"input", "Start", "FixedUpdate", "Update", "tween", "LateUpdate", "render",
                     "end-of-frame routine",  //
                     "input", "FixedUpdate", "Update", "routine", "delayed call", "LateUpdate", "render"}));
}

TEST_F(WorldFrame, DeltaIsClampedAndScaled) {
    struct Case {
        float delta, scale, expectScaled, expectUnscaled;
    };
    // The clamp to 0.1 comes before the scale: 0.25 at scale 0.5 gives 0.1 * 0.5 = 0.05, whereas
    // scaling first would give 0.1. A negative delta counts as zero. At scale 0 the unscaled delta
    // still runs.
    for (Case c : {Case{1 / 60.f, 1, 1 / 60.f, 1 / 60.f}, Case{0.5f, 1, 0.1f, 0.1f},
                   Case{0.25f, 0.5f, 0.05f, 0.1f}, Case{0.05f, 0, 0, 0.05f}, Case{-1, 1, 0, 0}}) {
        Time::timeScale = c.scale;
        const double before = Time::time;
        Step(1, c.delta);
        EXPECT_FLOAT_EQ(Time::deltaTime, c.expectScaled) << c.delta << " at scale " << c.scale;
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, c.expectUnscaled) << c.delta;
        EXPECT_FLOAT_EQ(static_cast<float>(Time::time - before), c.expectScaled);
    }
    // Frames count even when no time passes, as in the last two cases.
    EXPECT_EQ(Time::frameCount, 5u);
}

TEST_F(WorldFrame, FixedStepsOfTwoHundredthsComeFromScaledTime) {
    struct Case {
        int frames;
        float delta, scale;
        int expectCalls;
    };
    // Three frames of 1/60 s make 0.05 s, so 2 steps with 0.01 s left over. Ten frames of 0.5 s
    // are each clamped to 0.1 s, giving 50 steps and not 250. The 600-frame case would show a
    // rounding error that builds up over time.
    for (Case c : {Case{60, 1 / 60.f, 1, 50}, Case{3, 1 / 60.f, 1, 2}, Case{600, 1 / 60.f, 1, 500},
                   Case{60, 1 / 60.f, 0.5f, 25}, Case{60, 1 / 60.f, 0, 0}, Case{1, 0.1f, 1, 5},
                   Case{10, 0.5f, 1, 50}}) {
        // The counts assume that each case begins with no leftover fixed time and no counter from
        // the case before.
        World::Reset();
        Time::timeScale = c.scale;
        auto* counter = GameObject::Create("fixed")->AddComponent<FixedCounter>();
        Step(c.frames, c.delta);
        EXPECT_EQ(counter->calls, c.expectCalls)
            << c.frames << " frames of " << c.delta << " at scale " << c.scale;
        // With no call stepSeen keeps its initial 0, so there is nothing to compare.
        if (c.expectCalls > 0) {
            EXPECT_FLOAT_EQ(counter->stepSeen, 0.02f) << "FixedUpdate sees the fixed step";
        }
    }
}

TEST_F(WorldFrame, AClockBeyondReasonRunsAtMostTheCapOfFixedStepsAndOwesNothing) {
    // A huge or endless time scale or leftover (a crafted replay) would spin the step loop forever.
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        float scale;
        double accumulator;
    };
    for (Case c : {Case{1e30f, 0}, Case{std::numeric_limits<float>::infinity(), 0}, Case{1, 1e300},
                   Case{1, inf}, Case{1, std::nan("")}}) {
        World::Reset();
        Time::timeScale = c.scale;
        World::SetFixedAccumulator(c.accumulator);
        auto* counter = GameObject::Create("fixed")->AddComponent<FixedCounter>();
        Step(1);
        EXPECT_LE(counter->calls, World::kMaxFixedStepsPerFrame) << c.scale << " " << c.accumulator;
        EXPECT_TRUE(std::isfinite(World::FixedAccumulator()));
        Time::timeScale = 1;
        const int before = counter->calls;
        Step(3);
        EXPECT_EQ(counter->calls - before, 2) << "the dropped time is not owed to later frames";
    }
}

// Finding the components that need a pass must also work for an override that is inherited (a) or
// private (c). Those that are disabled, under an inactive object or already destroyed must not be
// called at all.
TEST_F(WorldFrame, PassesVisitEveryOverridingComponentInCreationOrderAndSkipTheRest) {
    Lines log;
    GameObject* o = GameObject::Create("mixed");
    o->AddComponent<InheritsUpdate>(log, "a");
    o->AddComponent<NoPasses>(log, "b");
    o->AddComponent<PrivateLate>(log, "c");
    o->AddComponent<UpdatesOnly>(log, "d");
    o->AddComponent<UpdatesOnly>(log, "off")->SetEnabled(false);
    GameObject::Create("inactive", nullptr, false)->AddComponent<UpdatesOnly>(log, "inactive");
    Destroy(GameObject::Create("doomed"));  // destroyed before its first frame
    GameObject::Create("doomed")->AddComponent<UpdatesOnly>(log, "doomed");
    // The name was used by an object destroyed just above and still awaiting removal. Find has to
    // return the newer one, or its Update would appear in the log.
    Destroy(World::Find("doomed"));
    Step();
    EXPECT_EQ(log, (Lines{"b.Start", "a.Update", "d.Update", "c.LateUpdate"}));
}

TEST_F(WorldFrame, PassOrderSurvivesManyDestroysAndComponentsAddedDuringAPassWaitForTheNextFrame) {
    // Enough destroyed components that the pass lists are compacted.
    Lines log;
    std::vector<GameObject*> doomed;
    for (int i = 0; i < 200; ++i) {
        GameObject* o = GameObject::Create(std::to_string(i));
        o->AddComponent<UpdatesOnly>(log, std::to_string(i));
        // Every tenth object stays, so 20 survivors are spread among 180 destroyed ones.
        if (i % 10 != 0) doomed.push_back(o);
    }
    // Lets all 200 run once before any is destroyed, so the removal works on components that have
    // already been through a pass.
    Step();
    for (GameObject* o : doomed) Destroy(o);
    Step();
    log.clear();
    class Spawner : public UpdatesOnly {
      public:
        using UpdatesOnly::UpdatesOnly;
        void Update() override {
            // Logs its own line first, then adds the newcomer while the Update pass is still
            // running.
            UpdatesOnly::Update();
            // The pointer doubles as a flag, so only one component is added over the two frames.
            if (!spawned) spawned = gameObject->AddComponent<UpdatesOnly>(log, "late");
        }
        UpdatesOnly* spawned = nullptr;
    };
    GameObject::Create("spawner")->AddComponent<Spawner>(log, "spawner");
    Step(2);
    Lines expected;
    for (int frame = 0; frame < 2; ++frame) {
        for (int i = 0; i < 200; i += 10) expected.push_back(std::to_string(i) + ".Update");
        expected.push_back("spawner.Update");
        // The component added in the first frame updates only in the second, and comes after the
        // spawner because it was created later.
        if (frame == 1) expected.push_back("late.Update");
    }
    EXPECT_EQ(log, expected);
}
