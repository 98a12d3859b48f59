#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "physics_fixture.h"
#include "tests/support/trigger_scene.h"

namespace {
using Pair = std::pair<uint32_t, uint32_t>;

/// Writes down each enter as the pair of creation serials.
class PairRecorder : public Component {
  public:
    static std::set<Pair>& Heard() {
        static std::set<Pair> heard;
        return heard;
    }
    void OnTriggerEnter(Collider& other) override {
        uint32_t own = gameObject->GetComponent<Collider>()->serial();
        Heard().insert({std::min(own, other.serial()), std::max(own, other.serial())});
    }
};

std::set<Pair> AllOverlaps(const std::vector<Collider*>& colliders) {
    std::vector<ColliderShape> shapes;
    for (const Collider* c : colliders) shapes.push_back(c->WorldShape());
    std::set<Pair> overlaps;
    for (std::size_t i = 0; i < colliders.size(); ++i)
        for (std::size_t j = i + 1; j < colliders.size(); ++j) {
            const Collider* a = colliders[i];
            const Collider* b = colliders[j];
            if (a->enabled() && b->enabled() && Shapes::Overlaps(shapes[i], shapes[j]))
                overlaps.insert({std::min(a->serial(), b->serial()), std::max(a->serial(), b->serial())});
        }
    return overlaps;
}

// The sweep must report exactly the pairs a test of every pair finds, in a moving crowd with
// colliders switching off and on (which reshuffles the broadphase's order).
TEST_F(PhysicsTest, StepFindsTheSameNewPairsAsTestingEveryPair) {
    TriggerScene scene = MakeTriggerScene(11, 30, 200, 30);
    std::vector<Ref<GameObject>> objects = SpawnTriggerScene(scene);
    std::vector<Collider*> colliders;  // all live until the fixture resets the world
    for (const Ref<GameObject>& o : objects) {
        o->AddComponent<PairRecorder>();
        colliders.push_back(o->GetComponent<Collider>());
    }
    std::set<Pair> before;
    std::size_t totalEnters = 0;
    for (int step = 0; step < 240; ++step) {
        scene.Advance(1.0f / 60);
        PlaceTriggerScene(scene, objects);
        if (step % 7 == 3) {
            Collider* c = colliders[(step * 37) % colliders.size()];
            c->SetEnabled(!c->enabled());
        }
        std::set<Pair> now = AllOverlaps(colliders);
        std::set<Pair> expected;
        std::set_difference(now.begin(), now.end(), before.begin(), before.end(),
                            std::inserter(expected, expected.end()));
        PairRecorder::Heard().clear();
        Physics::Step();
        ASSERT_EQ(PairRecorder::Heard(), expected) << "step " << step;
        totalEnters += expected.size();
        before = now;
    }
    EXPECT_GT(totalEnters, 100u);  // the crowd really does collide
}
}  // namespace
