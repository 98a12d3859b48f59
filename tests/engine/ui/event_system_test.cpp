/*
 * Hit testing and pointer routing are checked on small canvases built afresh for each scenario.
 * EventSystem::Raycast is asked directly which graphic lies under a point, while the press, drag
 * and click tests queue pointer events and look at what the handlers received. The fixture's Down,
 * Move and Up each convert a canvas point to pixels, push one event and run one frame, so results
 * can be checked right after the call. World, input and routing state is static, so the fixture
 * clears it around each test, and the table-driven tests also reset the world between cases.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "tests/engine/ui/ui_fixture.h"

using Events = std::vector<std::string>;

class EventSystemTest : public UiTest {};

TEST_F(EventSystemTest, HitTestingFindsTheTopmostRaycastTarget) {
    struct HitCase {
        const char* what;
        // A plain function pointer, so the lambdas in the table can capture nothing and reach the
        // objects only through these three arguments or the fixture's static builders.
        void (*arrange)(GameObject* back, GameObject* front, GameObject* canvas);
        const char* expected;  // name of the object hit at the centre, or "" for none
    };
    const HitCase cases[] = {
        {"the later sibling is on top", [](GameObject*, GameObject*, GameObject*) {}, "front"},
        {"an invisible raycast image still blocks",
         [](GameObject*, GameObject* front, GameObject*) { front->GetComponent<Image>()->color.a = 0; },
         "front"},
        {"a graphic that is not a raycast target lets presses through",
         [](GameObject*, GameObject* front, GameObject*) {
             front->GetComponent<Image>()->raycastTarget = false;
         },
         "back"},
        {"an inactive object is ignored",
         [](GameObject*, GameObject* front, GameObject*) { front->SetActive(false); }, "back"},
        {"a disabled image is ignored",
         [](GameObject*, GameObject* front, GameObject*) { front->GetComponent<Image>()->SetEnabled(false); },
         "back"},
        {"a child draws over its parent, so it is hit first",
         [](GameObject* back, GameObject* front, GameObject*) {
             // Front is a later sibling of back and would cover the child as well, so it has to go
             // before the child can be the topmost hit.
             front->SetActive(false);
             UiTest::MakeImage(back, "child", {0, 0}, {50, 50});
         },
         "child"},
        {"a canvas with a higher sorting order is on top",
         [](GameObject*, GameObject*, GameObject*) {
             // The case's own canvas has sorting order 0, so 5 lies above it and the -5 of the
             // next case lies below it. The overlay image is only 10 x 10, but it covers the
             // centre, which is the one point tested.
             GameObject* overlay = UiTest::MakeCanvas(5);
             UiTest::MakeImage(overlay, "overlay", {0, 0}, {10, 10});
         },
         "overlay"},
        {"a canvas with a lower sorting order is below",
         [](GameObject*, GameObject*, GameObject*) {
             GameObject* under = UiTest::MakeCanvas(-5);
             UiTest::MakeImage(under, "under", {0, 0}, {10, 10});
         },
         "front"},
        {"nothing under the pointer",
         [](GameObject* back, GameObject* front, GameObject*) {
             back->SetActive(false);
             front->SetActive(false);
         },
         ""},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* canvas = MakeCanvas();
        GameObject* back = MakeImage(canvas, "back", {0, 0}, {300, 300});
        GameObject* front = MakeImage(canvas, "front", {0, 0}, {100, 100});
        c.arrange(back, front, canvas);
        Graphic* hit = EventSystem::Raycast(At({0, 0}));
        EXPECT_EQ(hit ? hit->gameObject->name : std::string(), c.expected);
        // The objects of this case must be gone before the next one builds its canvas, or both
        // sets would lie under the same centre point.
        World::Reset();
    }
}

// The bar first covers x -200..200 and y -20..20, so (150, 0) is inside. Turned by 90 degrees it
// covers x -20..20 and y -200..200, which swaps the results for (150, 0) and (0, 150).
TEST_F(EventSystemTest, HitTestingFollowsRotationAndScale) {
    GameObject* canvas = MakeCanvas();
    GameObject* bar = MakeImage(canvas, "bar", {0, 0}, {400, 40});
    EXPECT_NE(EventSystem::Raycast(At({150, 0})), nullptr);
    bar->transform.SetLocalRotation(90);
    EXPECT_EQ(EventSystem::Raycast(At({150, 0})), nullptr);
    EXPECT_NE(EventSystem::Raycast(At({0, 150})), nullptr);
    // Scale works along the bar's own x axis, which now points along canvas y. Half of 400 leaves
    // y -100..100, so 150 misses and 90 still hits.
    bar->transform.localScale = {0.5f, 1, 1};
    EXPECT_EQ(EventSystem::Raycast(At({0, 150})), nullptr);
    EXPECT_NE(EventSystem::Raycast(At({0, 90})), nullptr);
}

// The dimmer is the later sibling and so lies above the button. It has no handler, yet as the
// topmost raycast target it takes the hit, and the press does not fall through to a sibling
// beneath. Once it is inactive the same press reaches the button, which brings the count to 1.
TEST_F(EventSystemTest, ADimmerBlocksTheButtonItCovers) {
    int clicks = 0;
    GameObject* canvas = MakeCanvas();
    MakeButton(canvas, "button", {0, 0}, {200, 100}, &clicks);
    GameObject* dimmer = MakeImage(canvas, "dimmer", {}, {});
    dimmer->GetComponent<RectTransform>()->Stretch();
    dimmer->GetComponent<Image>()->color = Color(0, 0, 0, 0.7f);
    Down({0, 0});
    Up({0, 0});
    EXPECT_EQ(clicks, 0);
    dimmer->SetActive(false);
    Down({0, 0});
    Up({0, 0});
    EXPECT_EQ(clicks, 1);
}

// The icon is what the hit test finds. The search for a handler then climbs from it through its
// parents and ends at the first enabled one, so outer hears nothing while inner is able to take
// the press.
TEST_F(EventSystemTest, PressIsHandledByTheNearestAncestorThatTakesPointerEvents) {
    GameObject* canvas = MakeCanvas();
    GameObject* outer = MakeImage(canvas, "outer", {0, 0}, {400, 400});
    auto* outerRecorder = outer->AddComponent<PointerRecorder>();
    GameObject* inner = MakeImage(outer, "inner", {0, 0}, {200, 200});
    auto* innerRecorder = inner->AddComponent<PointerRecorder>();
    GameObject* icon = MakeImage(inner, "icon", {0, 0}, {50, 50});  // no handler of its own
    Down({0, 0});
    Up({0, 0});
    EXPECT_EQ(innerRecorder->events, (Events{"down", "up", "click"}));
    EXPECT_TRUE(outerRecorder->events.empty());

    innerRecorder->SetEnabled(false);  // a disabled handler passes the press up the tree
    Down({0, 0});
    Up({0, 0});
    // Outer had recorded nothing before, so these three events all come from the second press. The
    // inner list still holds the first press and is not compared again.
    EXPECT_EQ(outerRecorder->events, (Events{"down", "up", "click"}));
    (void)icon;
}

TEST_F(EventSystemTest, ButtonClickSemantics) {
    struct ClickCase {
        const char* what;
        Vector2 press, release;
        // The two flags are applied separately, one before the press and one before the release,
        // so a case can change the button's state while the finger is down.
        bool interactableAtPress, interactableAtRelease;
        bool leaveAndReturn;  // drags outside before releasing
        int clicks;
    };
    // The buttons reach from -100 to 100 across and from -50 to 50 up, so (400, 400) is clear of
    // both.
    const Vector2 inside{0, 0}, outside{400, 400};
    const ClickCase cases[] = {
        {"press and release inside", inside, inside, true, true, false, 1},
        {"press outside, release inside", outside, inside, true, true, false, 0},
        {"press inside, release outside", inside, outside, true, true, false, 0},
        {"press inside, leave and come back", inside, inside, true, true, true, 1},
        {"not interactable: no click, and it blocks", inside, inside, false, false, false, 0},
        {"made non-interactable while held", inside, inside, true, false, false, 0},
        {"made interactable while held: checked at release", inside, inside, false, true, false, 1},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.what);
        int clicks = 0, otherClicks = 0;
        GameObject* canvas = MakeCanvas();
        // Same rectangle as the button created next, which covers it completely. Any click counted
        // here would mean a press had leaked through.
        MakeButton(canvas, "under", {0, 0}, {200, 100}, &otherClicks);
        Button* button = MakeButton(canvas, "button", {0, 0}, {200, 100}, &clicks);
        button->interactable = c.interactableAtPress;
        Down(c.press);
        // The pressed look needs both an interactable button and a press that landed on it.
        // Routing does not depend on the flag: in the last case pressed() is false here, yet the
        // release still counts as a click because the button had taken the press and is
        // interactable by then.
        EXPECT_EQ(button->pressed(), c.interactableAtPress && c.press == inside);
        if (c.leaveAndReturn) Move(outside);
        button->interactable = c.interactableAtRelease;
        // The pointer is brought to the release point first, so after leaving the button it is
        // back over it in a frame of its own before the Up arrives.
        Move(c.release);
        Up(c.release);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(otherClicks, 0);  // the button underneath never sees the press
        EXPECT_FALSE(button->pressed());
        World::Reset();
    }
}

// The press binds the pointer to left, so both moves are delivered there, even the second, which
// lies over right (x 150..250). No click follows the up, because the release is not over the
// element that was pressed.
TEST_F(EventSystemTest, DragAndReleaseGoToTheElementThatTookThePress) {
    GameObject* canvas = MakeCanvas();
    auto* left = MakeImage(canvas, "left", {-200, 0}, {100, 100})->AddComponent<PointerRecorder>();
    auto* right = MakeImage(canvas, "right", {200, 0}, {100, 100})->AddComponent<PointerRecorder>();
    Down({-200, 0});
    Move({0, 0});
    Move({200, 0});  // over the other element now
    Up({200, 0});
    EXPECT_EQ(left->events, (Events{"down", "drag", "drag", "up"}));
    EXPECT_TRUE(right->events.empty());
}

TEST_F(EventSystemTest, EventDataCarriesPressPositionAndDelta) {
    // Keeps only the latest drag, so after two moves the checks see the data of the second one.
    struct Probe : Component, IPointerHandler {
        PointerEventData last;
        void OnDrag(const PointerEventData& e) override { last = e; }
    };
    GameObject* canvas = MakeCanvas();
    auto* probe = MakeImage(canvas, "pad", {0, 0}, {500, 500})->AddComponent<Probe>();
    Down({0, 0}, 3);
    Move({10, 0}, 3);
    Move({30, 5}, 3);
    EXPECT_EQ(probe->last.pointerId, 3);
    EXPECT_EQ(probe->last.pressPosition, At({0, 0}));
    EXPECT_EQ(probe->last.position, At({30, 5}));
    // The delta is measured from the previous move, not from the press. It is written as a
    // difference of two converted points because At({20, 5}) would give a position on the screen,
    // not a distance.
    EXPECT_EQ(probe->last.delta, At({30, 5}) - At({10, 0}));
}

// The pad covers y -800..0 and the button y 550..650, so the fingers start on separate elements.
// Pointer 0 moves three times between the other finger's events, and the pad must record exactly
// those three drags.
TEST_F(EventSystemTest, ASecondFingerDoesNotDisturbTheFirst) {
    GameObject* canvas = MakeCanvas();
    auto* pad = MakeImage(canvas, "pad", {0, -400}, {1000, 800})->AddComponent<PointerRecorder>();
    int clicks = 0;
    MakeButton(canvas, "button", {0, 600}, {200, 100}, &clicks);

    Down({0, -400}, 0);
    Move({50, -400}, 0);
    Down({0, 600}, 1);  // second finger presses the button
    Move({0, 610}, 1);
    Move({60, -400}, 0);
    Up({0, 600}, 1);
    Move({70, -400}, 0);
    Up({70, -400}, 0);
    EXPECT_EQ(pad->events, (Events{"down", "drag", "drag", "drag", "up", "click"}));
    EXPECT_EQ(clicks, 1);

    // A second finger landing on the same pad is a stream of its own.
    pad->events.clear();
    Down({0, -400}, 0);
    Down({100, -400}, 1);
    Up({100, -400}, 1);
    // Lifting finger 1 ends only its own stream; finger 0 is still held on the same pad.
    EXPECT_TRUE(EventSystem::IsPointerRouted(0));
    Up({0, -400}, 0);
    // The first up and click belong to finger 1, which is released while finger 0 is still down.
    EXPECT_EQ(pad->events, (Events{"down", "down", "up", "click", "up", "click"}));
}

// Events are pushed directly because Down and Up would run a frame after each one. All four wait
// for a single Step, and two clicks show that neither tap was merged or lost.
TEST_F(EventSystemTest, EventsInOneFrameAreDispatchedInOrder) {
    int clicks = 0;
    GameObject* canvas = MakeCanvas();
    MakeButton(canvas, "button", {0, 0}, {200, 100}, &clicks);
    Input::Push({PointerPhase::Down, 0, At({0, 0})});
    Input::Push({PointerPhase::Up, 0, At({0, 0})});
    Input::Push({PointerPhase::Down, 0, At({0, 0})});
    Input::Push({PointerPhase::Up, 0, At({0, 0})});
    Step();
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, DestroyingThePressedElementDropsItsStream) {
    GameObject* canvas = MakeCanvas();
    GameObject* target = MakeImage(canvas, "target", {0, 0}, {100, 100});
    target->AddComponent<PointerRecorder>();
    Down({0, 0});
    // Removed while pointer 0 is still held on it. The recorder goes with its object, so what
    // follows looks at the routing and not at recorded events.
    Destroy(target);
    Step();
    Move({10, 0});
    Up({10, 0});  // nothing to deliver to, and nothing crashes
    EXPECT_FALSE(EventSystem::IsPointerRouted(0));
}

// Each helper runs one frame, so "this frame" means the frame of the latest call. That is why the
// down flag is true after Down and false after the following Move, while the held state lasts
// until pointer 0 is released.
TEST_F(EventSystemTest, PolledPrimaryPointer) {
    EXPECT_FALSE(Input::PrimaryDownThisFrame());
    Down({0, 0});
    EXPECT_TRUE(Input::PrimaryDownThisFrame());
    EXPECT_TRUE(Input::PrimaryHeld());
    EXPECT_EQ(Input::PrimaryPosition(), At({0, 0}));
    Move({40, 50});
    EXPECT_FALSE(Input::PrimaryDownThisFrame());  // only in the frame it went down
    EXPECT_EQ(Input::PrimaryPosition(), At({40, 50}));
    Down({0, 0}, 1);  // another finger is not the primary pointer
    EXPECT_FALSE(Input::PrimaryDownThisFrame());
    Up({40, 50});
    EXPECT_FALSE(Input::PrimaryHeld());

    // Only queues the back press: the flag turns true in the next Step and lasts for that one
    // frame.
    Input::PushBack();
    EXPECT_FALSE(Input::BackPressedThisFrame());  // seen in the next frame's input step
    Step();
    EXPECT_TRUE(Input::BackPressedThisFrame());
    Step();
    EXPECT_FALSE(Input::BackPressedThisFrame());
}

TEST_F(EventSystemTest, HitTestsAgreeWithEachElementsOwnLayoutInADeepTree) {
    // Stretched panels with margins inside a turned, scaled parent, an element under a plain
    // object, and a moved layout: the hit test places every element from its parent on the way
    // down, and must find what each element's own rectangle (laid out from the canvas up) holds.
    GameObject* canvas = MakeCanvas();
    GameObject* frame = MakeImage(canvas, "frame", {40, -30}, {600, 500});
    frame->transform.SetLocalRotation(20);
    // Unequal scales together with the turn make the order in which a parent's transform is
    // applied matter, so a wrong order would move the elements inside.
    frame->transform.localScale = {1.2f, 0.8f, 1};
    GameObject* inner = MakeImage(frame, "inner", {}, {});
    inner->GetComponent<RectTransform>()->Stretch(30, 60, 20, 90);
    GameObject* corner = MakeImage(inner, "corner", {}, {});
    RectTransform* cornerRt = corner->GetComponent<RectTransform>();
    // The anchors span the right 40% and upper half of inner. With the pivot at the top right, the
    // -10 in sizeDelta trims the left and bottom sides and leaves that corner in place.
    cornerRt->anchorMin = {0.6f, 0.5f};
    cornerRt->anchorMax = {1, 1};
    cornerRt->pivot = {1, 1};
    cornerRt->sizeDelta = {-10, -10};
    GameObject* holder = GameObject::Create("holder", inner);  // no rectangle of its own
    holder->transform.localPosition = {-80, -40};
    MakeImage(holder, "held", {0, 0}, {120, 60});
    // Reverse of the drawing order: children lie above their parent, and the holder's image lies
    // above corner because holder is the later sibling. Holder itself is left out, as it has no
    // graphic to hit.
    std::vector<GameObject*> topFirst = {holder->children()[0], corner, inner, frame};

    // The reference answer, worked out without the hit test: the first rectangle from the top that
    // contains the point gives the name, and an empty string stands for no hit.
    auto expected = [&](Vector2 p) -> std::string {
        for (GameObject* o : topFirst)
            if (o->GetComponent<RectTransform>()->ContainsCanvasPoint(p)) return o->name;
        return "";
    };
    for (int layout = 0; layout < 2; ++layout) {
        if (layout == 1) {  // the layout changes: the next hit test sees it
            frame->GetComponent<RectTransform>()->sizeDelta = {400, 700};
            inner->GetComponent<RectTransform>()->anchoredPosition = {25, -15};
        }
        int hits = 0;
        // A grid of 51 x 51 points, 20 units apart, for each of the two layouts.
        for (float y = -500; y <= 500; y += 20)
            for (float x = -500; x <= 500; x += 20) {
                Graphic* hit = EventSystem::Raycast(At({x, y}));
                const std::string name = hit ? hit->gameObject->name : "";
                ASSERT_EQ(name, expected({x, y})) << "layout " << layout << " at " << x << ", " << y;
                // Counts points on inner, corner or held only. Without it the comparison could
                // pass on points that find nothing but the frame or empty space.
                hits += !name.empty() && name != "frame";
            }
        EXPECT_GT(hits, 50) << "the inner elements are reached";
    }
}
