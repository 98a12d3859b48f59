// Lifecycle of objects and components: activation cascades, start-up inside the call, templates,
// deferred destruction and weak references.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "tests/support/test_world.h"

using Lines = std::vector<std::string>;

// The recorders of a test share one log, so its order shows how hooks of different objects
// interleave, which per-component counts could not show.
class Lifecycle : public WorldTest {
  protected:
    Lines log;
    // Hands the recorder a reference to the fixture's log. Entries read "label.Hook", and the
    // label is independent of the object's name.
    HookRecorder* Record(GameObject* o, const std::string& label) {
        return o->AddComponent<HookRecorder>(log, label);
    }
};

// The tree is built under an inactive root so that every hook is held back until one SetActive
// call. Depth first means that a1, the child of a, comes before b, the sibling of a.
TEST_F(Lifecycle, ActivationRunsAwakeAndOnEnableDepthFirstInChildOrderThenStartBeforeUpdate) {
    GameObject* root = GameObject::Create("root", nullptr, false);
    GameObject* a = GameObject::Create("a", root);
    GameObject* a1 = GameObject::Create("a1", a);
    GameObject* b = GameObject::Create("b", root);
    Record(root, "root1");
    Record(root, "root2");
    Record(a, "a");
    Record(a1, "a1");
    Record(b, "b");
    EXPECT_TRUE(log.empty()) << "nothing runs under an inactive root";

    root->SetActive(true);
    EXPECT_EQ(log, (Lines{"root1.Awake", "root1.OnEnable", "root2.Awake", "root2.OnEnable", "a.Awake",
                          "a.OnEnable", "a1.Awake", "a1.OnEnable", "b.Awake", "b.OnEnable"}))
        << "start-up runs inside SetActive, so the caller's next line sees it";

    log.clear();
    // The hook captures the fixture, so it is removed right after the one frame it is needed for.
    int inputHook = World::AddHook(World::Hook::Input, [this] { log.push_back("input"); });
    Step();
    World::RemoveHook(inputHook);
    EXPECT_EQ(log,
              (Lines{"input", "root1.Start", "root2.Start", "a.Start", "a1.Start", "b.Start", "root1.Update",
                     "root2.Update", "a.Update", "a1.Update", "b.Update", "root1.LateUpdate",
                     "root2.LateUpdate", "a.LateUpdate", "a1.LateUpdate", "b.LateUpdate"}));

    // A second frame must not repeat Start, although Update and LateUpdate go on.
    log.clear();
    Step();
    for (const char* label : {"root1", "a1", "b"})
        EXPECT_EQ(std::count(log.begin(), log.end(), std::string(label) + ".Start"), 0);
}

// Only a real change of state may reach the hooks: each repeated SetActive below must add nothing
// to the log.
TEST_F(Lifecycle, ActivatingAnActiveObjectDoesNothingAndReactivationRunsOnEnableNotAwake) {
    GameObject* o = GameObject::Create("o");
    HookRecorder* r = Record(o, "o");
    o->SetActive(true);
    EXPECT_EQ(log, (Lines{"o.Awake", "o.OnEnable"}));

    o->SetActive(false);
    o->SetActive(false);
    o->SetActive(true);
    o->SetActive(true);
    EXPECT_EQ(log, (Lines{"o.Awake", "o.OnEnable", "o.OnDisable", "o.OnEnable"}));
    // Start has not run yet at this point. The two enables above and the two frames here must
    // still give a single Start.
    Step(2);
    EXPECT_EQ(r->Count("Start"), 1);
}

// Children created inside OnEnable could be enabled twice, once by their own creation and once by
// the activation still walking the parent. The counts of 1 rule that out, and also show that
// "second" is not skipped when the child list grows under the walk.
TEST_F(Lifecycle, OnEnableThatCreatesChildrenEnablesEachObjectOnce) {
    GameObject* parent = GameObject::Create("parent", nullptr, false);
    HookRecorder* first = Record(parent, "first");
    Record(parent, "second");
    first->onEnable = [this](HookRecorder& self) {
        // Without this guard the second activation would add another pair of children, and the
        // size check below would see 4 instead of 2.
        if (!self.gameObject->children().empty()) return;
        for (const char* name : {"c1", "c2"}) Record(GameObject::Create(name, self.gameObject), name);
    };
    parent->SetActive(true);
    for (const char* label : {"first", "second", "c1", "c2"}) {
        EXPECT_EQ(std::count(log.begin(), log.end(), std::string(label) + ".Awake"), 1) << label;
        EXPECT_EQ(std::count(log.begin(), log.end(), std::string(label) + ".OnEnable"), 1) << label;
    }

    // The second round goes through children that already exist, so each label gains one more
    // OnEnable and ends at 2.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(parent->children().size(), 2u);
    for (const char* label : {"first", "second", "c1", "c2"})
        EXPECT_EQ(std::count(log.begin(), log.end(), std::string(label) + ".OnEnable"), 2) << label;
}

// Covers two ways to die early: o destroys itself from inside its own OnEnable, and p is destroyed
// by the caller just after creation. Both get OnDisable at once, while OnDestroy waits for the
// frame's end. That is why o.OnDestroy comes after all of p's earlier lines.
TEST_F(Lifecycle, StartNeverRunsForAComponentDestroyedBeforeItsFirstFrame) {
    GameObject* o = GameObject::Create("o", nullptr, false);
    HookRecorder* r = Record(o, "o");
    r->onEnable = [](HookRecorder& self) { Destroy(self.gameObject); };
    o->SetActive(true);
    GameObject* p = GameObject::Create("p");
    Record(p, "p");
    Destroy(p);
    Step(2);
    EXPECT_EQ(log, (Lines{"o.Awake", "o.OnEnable", "o.OnDisable", "p.Awake", "p.OnEnable", "p.OnDisable",
                          "o.OnDestroy", "p.OnDestroy"}));
}

// Removing entries from the middle of the waiting Start queue must neither skip nor repeat a
// neighbour. With 1 and 3 gone, 0, 2 and 4 keep their order and the newcomer goes last.
TEST_F(Lifecycle, DestroyingSomeQueuedComponentsLeavesTheOthersToStartOnceInOrder) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 5; ++i) {
        objects.push_back(GameObject::Create("o"));
        Record(objects.back(), std::to_string(i));
    }
    Destroy(objects[1]);
    Destroy(objects[3]);
    World::FlushDestroys();  // freed while still waiting for their first frame
    // Created after the flush, so it may take over a freed slot. It must still start last, and not
    // in the place of the object that held the slot.
    GameObject* late = GameObject::Create("late");
    Record(late, "late");
    log.clear();
    Step();
    // Only Start lines are kept, because the same frame also logs the update hooks of the
    // survivors.
    Lines starts;
    std::copy_if(log.begin(), log.end(), std::back_inserter(starts),
                 [](const std::string& l) { return l.ends_with(".Start"); });
    EXPECT_EQ(starts, (Lines{"0.Start", "2.Start", "4.Start", "late.Start"}));
}

// The template fills in the root, then the configure callback runs, and only then are the hooks
// released. Configure can therefore set values that Awake will already see. The barrel is part of
// the same activation and follows its root.
TEST_F(Lifecycle, InstantiateBuildsInactiveRunsConfigureThenActivatesWithinTheCall) {
    Template turret = [this](GameObject& root) {
        root.name = "turret";
        Record(&root, "root");
        Record(GameObject::Create("barrel", &root), "barrel");
    };
    GameObject* copy = Instantiate(turret, nullptr, [this](GameObject& root) {
        log.push_back(root.activeInHierarchy() ? "configure(active)" : "configure(inactive)");
    });
    EXPECT_EQ(log, (Lines{"configure(inactive)", "root.Awake", "root.OnEnable", "barrel.Awake",
                          "barrel.OnEnable"}));
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->name, "turret");
}

// The copy is not switched off itself; only its holder is. Activating the holder is therefore
// enough to run the hooks, and the frame stepped before that must run none of them.
TEST_F(Lifecycle, ACopyUnderAnInactiveParentRunsItsHooksOnlyWhenTheParentActivates) {
    GameObject* holder = GameObject::Create("holder", nullptr, false);
    GameObject* copy = Instantiate([this](GameObject& root) { Record(&root, "copy"); }, holder);
    Step();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(copy->activeInHierarchy());
    holder->SetActive(true);
    EXPECT_EQ(log, (Lines{"copy.Awake", "copy.OnEnable"}));
}

// Instantiate activates its result at the end, but a template that switched its own root off must
// win over that. The hooks then run on the caller's first SetActive(true).
TEST_F(Lifecycle, ATemplateThatBuildsItsTreeInactiveStaysInactive) {
    GameObject* copy = Instantiate([this](GameObject& root) {
        Record(&root, "copy");
        root.SetActive(false);
    });
    EXPECT_FALSE(copy->activeInHierarchy());
    EXPECT_TRUE(log.empty());
    copy->SetActive(true);
    EXPECT_EQ(log, (Lines{"copy.Awake", "copy.OnEnable"}));
}

// Destroying o takes the child with it, so the repeated call and the separate call for the child
// must add no hooks. OnDisable is logged at the first Destroy and OnDestroy at the end of the
// frame, parent before child in both. The object count drops by 2, not by 3 or 4.
TEST_F(Lifecycle, DestroyIsDeferredRunsOnDisableThenOnDestroyOnceAndTwiceIsANoOp) {
    GameObject* o = GameObject::Create("o");
    GameObject* child = GameObject::Create("child", o);
    Record(o, "o");
    Record(child, "child");
    const std::size_t before = World::ObjectCount();
    log.clear();

    Destroy(o);
    Destroy(o);
    Destroy(child);
    EXPECT_FALSE(o->activeInHierarchy()) << "inactive until the end of the frame";
    EXPECT_TRUE(World::IsAlive(o->handle()));
    o->SetActive(true);
    EXPECT_FALSE(child->activeInHierarchy()) << "a doomed tree cannot come back";
    Step();
    EXPECT_EQ(log, (Lines{"o.OnDisable", "child.OnDisable", "o.OnDestroy", "child.OnDestroy"}));
    EXPECT_EQ(World::ObjectCount(), before - 2);
}

// A handle holds more than a slot index. After the slot is reused the index matches but the whole
// handle differs, which is what keeps an old Ref from reaching the new object.
TEST_F(Lifecycle, RefReadsEmptyAfterTheEndOfFrameAndNeverMatchesTheSlotsNextObject) {
    GameObject* o = GameObject::Create("o");
    HookRecorder* r = Record(o, "o");
    Ref<GameObject> objectRef = o;
    Ref<HookRecorder> componentRef = r;
    const ObjectHandle oldHandle = o->handle();

    Destroy(o);
    EXPECT_EQ(objectRef.get(), o) << "still there until the end of the frame";
    Step();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(objectRef.get(), nullptr);
    EXPECT_EQ(componentRef.get(), nullptr);

    GameObject* next = GameObject::Create("next");
    Record(next, "next");
    // An ASSERT, because the checks below prove nothing about stale handles unless the new object
    // really sits in the old slot.
    ASSERT_EQ(next->handle().index, oldHandle.index) << "the freed slot is reused";
    EXPECT_NE(next->handle(), oldHandle);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(objectRef == next);
    EXPECT_EQ(World::Get(oldHandle), nullptr);
    // An empty Ref must not equal a live object either; the last line is the positive control.
    EXPECT_FALSE(Ref<GameObject>() == next);
    EXPECT_TRUE(Ref<GameObject>(next) == next);
}
