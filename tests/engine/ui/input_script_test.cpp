// Scripted input (a replay) and the input step's observer (a recording).
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/ui/input.h"
#include "tests/support/test_world.h"

namespace {
// Keeps what the input step reports, in order, so that a test can tell events that were taken from
// events that were dropped.
struct Seen : InputObserver {
    std::vector<RawPointerEvent> pointers;
    int backs = 0;
    void OnPointer(const RawPointerEvent& e) override { pointers.push_back(e); }
    void OnBack() override { ++backs; }
};

class InputScript : public WorldTest {
  protected:
    void TearDown() override {
        // Has to come before the base teardown: the observer is a local of the test body and is
        // already gone.
        Input::Reset();  // scripted mode and the observer too
        WorldTest::TearDown();
    }
};

TEST_F(InputScript, WhileScriptedOnlyTheScriptsEventsReachTheInputStep) {
    Seen seen;
    Input::SetObserver(&seen);
    Input::Push({PointerPhase::Down, 0, {10, 20}});
    World::Frame(1.0f / 60);
    ASSERT_EQ(seen.pointers.size(), 1u) << "live input is observed as it is taken";

    Input::SetScripted(true);
    Input::Push({PointerPhase::Move, 0, {99, 99}});  // a live finger or a pilot: dropped
    Input::PushBack();
    Input::PushScripted({PointerPhase::Move, 0, {11, 21}});
    Input::PushBackScripted();
    World::Frame(1.0f / 60);
    // One more than before, though two moves were pushed: the live one at (99, 99) was discarded,
    // and the position below shows which one got through.
    ASSERT_EQ(seen.pointers.size(), 2u);
    EXPECT_EQ(seen.pointers[1].position, (Vector2{11, 21}));
    EXPECT_EQ(seen.backs, 1);
    EXPECT_EQ(Input::PrimaryPosition(), (Vector2{11, 21}));
    EXPECT_TRUE(Input::BackPressedThisFrame());
}
}  // namespace
