// Tweens: eases, ends, killing, targets that go away or switch off, overlapping tweens, delay,
// unscaled time, shortest-way rotation and jumps.
#include "engine/tween/tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/time.h"
#include "tests/support/test_world.h"

namespace {
// A component whose fields the tweens drive, as a sprite's colour or a label's anchored position would be.
class Fields : public Component {
  public:
    float value = 0;
    Vector2 anchored;
    int completions = 0;
};
}  // namespace

class TweensTest : public WorldTest {
  protected:
    // Owned by the target object, not by the fixture. gtest builds a new fixture for each test, so
    // this is null until SetUp has run, and it dangles once a test has destroyed the target.
    Fields* fields = nullptr;
    void SetUp() override {
        WorldTest::SetUp();
        fields = GameObject::Create("target")->AddComponent<Fields>();
    }
    /// Steps frames of 1/100 s and returns the value after each.
    std::vector<float> Sample(int frames, const float* value) {
        // The entry at index i is the value after i + 1 frames, so index 49 is the state at 0.5 s
        // and index 99 at 1 s. The pointer is read again after each step and must stay valid
        // throughout.
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            Step(1, 0.01f);
            out.push_back(*value);
        }
        return out;
    }
};

TEST_F(TweensTest, OutBackOvershootsThenSettlesExactlyOnTheEndValue) {
    fields->value = 0.1f;
    Tween t = Tweens::Float(fields->gameObject, &fields->value, 0.7f, 1).SetEase(Ease::OutBack);
    std::vector<float> values = Sample(100, &fields->value);
    // The travel is 0.6, so the peak has to pass the end value by more than a twelfth of the way;
    // an ease that only creeps up to 0.7 fails here.
    EXPECT_GT(*std::max_element(values.begin(), values.end()), 0.7f + 0.05f);
    // Compared exactly. Adding 0.01f a hundred times need not give precisely 1 in float, yet the
    // tween has to be over on this frame and have stored the end value itself, not a rounded
    // interpolation.
    EXPECT_EQ(values.back(), 0.7f);
    EXPECT_FALSE(t.IsActive());
    Step(5);
    EXPECT_EQ(fields->value, 0.7f);
}

TEST_F(TweensTest, OutQuadIsTheDefaultEase) {
    struct Case {
        bool setLinear;
        float expectAtHalf;
    };
    // Halfway through, OutQuad gives 1 - (1 - 0.5)^2 = 0.75 and so 75 of 100, while a linear tween
    // is at 50. The case without SetEase must match the former.
    for (Case c : {Case{false, 75}, Case{true, 50}}) {
        fields->value = 0;
        Tween t = Tweens::Float(fields->gameObject, &fields->value, 100, 1);
        if (c.setLinear) t.SetEase(Ease::Linear);
        Sample(50, &fields->value);
        EXPECT_NEAR(fields->value, c.expectAtHalf, 0.01f);
        // Plays out the rest, since a tween still running would go on writing the field the next
        // case resets to 0.
        Step(60);
    }
}

TEST_F(TweensTest, KillLeavesTheValueOrCompletesItAndCompletionSeesTheEndValue) {
    struct Case {
        bool viaTarget, complete;
        int expectCompletions;
    };
    for (Case c : {Case{false, false, 0}, Case{true, false, 0}, Case{true, true, 1}, Case{false, true, 1}}) {
        fields->value = 0;
        fields->completions = 0;
        // The tween moves between 0 and 10, so -1 can only mean that the callback has not run.
        float seenAtCompletion = -1;
        Fields* f = fields;
        Tween t = Tweens::Float(f->gameObject, &f->value, 10, 1).OnComplete([f, &seenAtCompletion] {
            ++f->completions;
            seenAtCompletion = f->value;
        });
        Sample(30, &f->value);
        // With the default ease this is about 10 * (1 - 0.7^2) = 5.1, clearly apart from both
        // ends, so a plain kill and a completing one cannot be confused.
        const float midway = f->value;
        if (c.viaTarget)
            Tweens::Kill(f->gameObject, c.complete);
        else
            t.Kill(c.complete);
        EXPECT_FALSE(t.IsActive());
        // Longer than the whole tween: one that survived the kill would move the value off midway
        // or raise the completion count a second time.
        Sample(100, &f->value);
        EXPECT_EQ(f->completions, c.expectCompletions);
        EXPECT_EQ(f->value, c.complete ? 10.0f : midway);
        if (c.complete) {
            EXPECT_EQ(seenAtCompletion, 10.0f) << "the end value is set before the callback";
        }
    }
}

TEST_F(TweensTest, NaturalCompletionSetsTheEndValueBeforeTheCallback) {
    float seen = -1;
    Fields* f = fields;
    Tweens::Float(f->gameObject, &f->value, 3.3f, 0.5f).OnComplete([f, &seen] { seen = f->value; });
    // The tween lasts 50 frames. After 49 the callback must still be waiting; the two further
    // frames include one to spare for rounding in the summed time.
    Sample(49, &f->value);
    EXPECT_EQ(seen, -1);
    Sample(2, &f->value);
    EXPECT_EQ(seen, 3.3f);
}

TEST_F(TweensTest, KillingATargetCompletesAllItsTweensEvenWhenACallbackKillsAnotherTarget) {
    Fields* other = GameObject::Create("other")->AddComponent<Fields>();
    Tweens::Float(other->gameObject, &other->value, 1, 1);
    Tweens::Float(other->gameObject, &other->anchored.x, 1, 1);
    Fields* f = fields;
    // This callback removes another object's tweens while the outer Kill is still working through
    // those of f, so Kill has to cope with the set of tweens changing under it. A skipped entry
    // would leave the count below 3.
    Tweens::Float(f->gameObject, &f->value, 5, 1).OnComplete([f, other] {
        ++f->completions;
        Tweens::Kill(other->gameObject);
    });
    Tweens::Float(f->gameObject, &f->anchored.x, 6, 1).OnComplete([f] { ++f->completions; });
    Tweens::Float(f->gameObject, &f->anchored.y, 7, 1).OnComplete([f] { ++f->completions; });
    Tweens::Kill(f->gameObject, true);
    EXPECT_EQ(f->completions, 3);
    EXPECT_EQ(f->anchored, Vector2(6, 7));
    // Three tweens completed and two killed from within the callback: none of the five may remain.
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweensTest, ADestroyedTargetsTweenDiesSilentlyAnInactiveTargetsKeepsRunning) {
    Fields* f = fields;
    Tweens::Float(f->gameObject, &f->value, 1, 0.5f).OnComplete([f] { ++f->completions; });
    f->gameObject->SetActive(false);
    Sample(60, &f->value);
    EXPECT_EQ(f->value, 1.0f);
    EXPECT_EQ(f->completions, 1);

    bool completed = false;
    // Recorded in a local because f->completions is freed together with the target and could not
    // be read afterwards.
    Tweens::Float(f->gameObject, &f->value, 5, 0.5f).OnComplete([&completed] { completed = true; });
    Destroy(f->gameObject);
    Step(60, 0.01f);  // the field is freed at the end of the first frame: a stray write would be caught
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweensTest, TwoTweensOnOneValueBothRunAndTheLaterWritesLast) {
    int firstDone = 0;
    Tweens::Float(fields->gameObject, &fields->value, 10, 0.5f).OnComplete([&firstDone] { ++firstDone; });
    // Created second, so it writes second in a frame and the samples show its line alone: about -5
    // at index 49, although the other tween has just written 10. Were the order reversed, the
    // values would climb towards 10 first.
    Tweens::Float(fields->gameObject, &fields->value, -10, 1).SetEase(Ease::Linear);
    std::vector<float> values = Sample(100, &fields->value);
    EXPECT_EQ(firstDone, 1);
    // On the frame the first one ends (it writes 10), the later one still writes after it.
    EXPECT_LT(values[49], -4.0f);
    for (std::size_t i = 1; i < values.size(); ++i) EXPECT_LE(values[i], values[i - 1]) << "frame " << i;
    EXPECT_EQ(values.back(), -10.0f);
}

TEST_F(TweensTest, DelayHoldsTheStartAndTheStartValueIsReadWhenTheDelayEnds) {
    Tween t = Tweens::Float(fields->gameObject, &fields->value, 10, 0.5f).Delay(0.25f).SetEase(Ease::Linear);
    Sample(10, &fields->value);
    EXPECT_EQ(fields->value, 0.0f);
    fields->value = 4;  // moved by something else while the tween waits
    // That makes 24 frames, one short of the 0.25 s delay, so the outside write of 4 must still
    // stand.
    Sample(14, &fields->value);
    EXPECT_EQ(fields->value, 4.0f);
    Sample(26, &fields->value);
    // At frame 50 the tween is 0.25 s into its 0.5 s, so 4 + (10 - 4) / 2 = 7. A start value read
    // at creation would give 5. The tolerance covers a start one frame early or late, as a frame
    // moves the value by 0.12.
    EXPECT_NEAR(fields->value, 7, 0.15f);
    Sample(30, &fields->value);
    EXPECT_EQ(fields->value, 10.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweensTest, UnscaledTweensRunAtTimeScaleZeroScaledOnesHold) {
    Time::timeScale = 0;
    Tweens::Float(fields->gameObject, &fields->value, 1, 0.5f).SetUnscaled();
    Tweens::Float(fields->gameObject, &fields->anchored.x, 1, 0.5f);
    Sample(60, &fields->value);
    EXPECT_EQ(fields->value, 1.0f);
    EXPECT_EQ(fields->anchored.x, 0.0f);
}

TEST_F(TweensTest, LocalRotationTurnsTheShortestWay) {
    struct Case {
        float from, to, expectMid;
    };
    // 350 to 10 turns +20 through 0, and 10 to 350 turns -20. A half turn could go either way and
    // is expected to go upwards, so 0 to 180 passes 90. 559 is the same angle as 199, so from 200
    // it turns by -1 and passes 199.5.
    for (Case c : {Case{350, 10, 0}, Case{10, 350, 0}, Case{0, 180, 90}, Case{90, 270, 180},
                   Case{30, 30.5f, 30.25f}, Case{200, 559, 199.5f}}) {
        Transform& t = fields->transform();
        t.SetLocalRotation(c.from);
        Tweens::LocalRotate(t, c.to, 1).SetEase(Ease::Linear);
        float widest = 0;
        for (int i = 0; i < 100; ++i) {
            Step(1, 0.01f);
            widest = std::max(widest, std::fabs(Mathf::DeltaAngle(c.from, t.localRotation())));
            if (i == 49) {
                // Compared as an angle difference, because close to 0 the rotation may read
                // 359.999, which is far from 0 as a plain number.
                EXPECT_NEAR(Mathf::DeltaAngle(c.expectMid, t.localRotation()), 0, 0.01f)
                    << c.from << "->" << c.to;
            }
            EXPECT_GE(t.localRotation(), 0);
            EXPECT_LT(t.localRotation(), 360);
        }
        EXPECT_LE(widest, std::fabs(Mathf::DeltaAngle(c.from, c.to)) + 0.01f) << "never the long way round";
        EXPECT_EQ(t.localRotation(), Mathf::Repeat360(c.to)) << c.from << "->" << c.to;
    }
}

TEST_F(TweensTest, JumpArcsOncePerJumpAndLandsExactlyOnTheEnd) {
    fields->anchored = {0, 0};
    // Two jumps in 1 s take 0.5 s each, so the height of 50 is reached at 0.25 s and 0.75 s,
    // indices 24 and 74, with the ground touched at index 49. x advances evenly across both.
    Tweens::Jump(fields->gameObject, &fields->anchored, {100, 0}, 50, 2, 1).SetEase(Ease::Linear);
    std::vector<Vector2> path;
    for (int i = 0; i < 100; ++i) {
        Step(1, 0.01f);
        path.push_back(fields->anchored);
    }
    EXPECT_NEAR(path[24].y, 50, 0.5f) << "top of the first arc";
    EXPECT_NEAR(path[49].y, 0, 0.5f) << "touches down between jumps";
    EXPECT_NEAR(path[74].y, 50, 0.5f) << "top of the second arc";
    EXPECT_NEAR(path[49].x, 50, 0.01f);
    for (const Vector2& p : path) EXPECT_GE(p.y, -1e-3f);
    EXPECT_EQ(path.back(), Vector2(100, 0));
}

TEST_F(TweensTest, TransformHelpersReachTheirEnds) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform.localPosition = {5, 5};
    parent->transform.localScale = {2, 2, 1};
    Transform& t = fields->transform();
    fields->gameObject->SetParent(parent, false);
    // Move aims at a world position: under a parent at (5, 5) with scale 2 the local position ends
    // near (-1.85, -6.05). Scale sets the local scale, which the parent's factor leaves alone;
    // hence the exact check there and a tolerance on the position.
    Tweens::Move(t, {1.3f, -7.1f, 0}, 0.3f);
    Tweens::Scale(t, 0.35f, 0.3f);
    Step(40, 0.01f);
    EXPECT_NEAR(t.position().x, 1.3f, 1e-5f);
    EXPECT_NEAR(t.position().y, -7.1f, 1e-5f);
    EXPECT_EQ(t.localScale, Vector3(0.35f, 0.35f, 0.35f));
}
