// Trigger step cost in a battle-sized scene (50 ships, 400 projectiles, 50 turning boxes, all
// moving every step): ours against a Box2D world of sensors and against Box2D's dynamic tree used
// directly with its exact overlap test.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/support/alloc_counter.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "tests/support/trigger_scene.h"

namespace {
long gEnters = 0;

constexpr float kStep = 1.0f / 60;
// Shared by the three benchmarks, so each starts from a scene made with the same seed.
constexpr uint32_t kSeed = 7;
// Half a second of scene time at kStep. It keeps the burst of first overlaps, and early buffer
// growth, out of the measured steps.
constexpr int kWarmUpSteps = 30;

class CountEnters : public Component {
  public:
    void OnTriggerEnter(Collider&) override { ++gEnters; }
};

void BM_TriggerStep(benchmark::State& state) {
    Logger::SetEcho(false);
    // The world is global and the library may call this function several times, so it is emptied
    // before and after each run.
    World::Reset();
    TriggerScene scene = MakeTriggerScene(kSeed);
    std::vector<Ref<GameObject>> objects = SpawnTriggerScene(scene);
    for (const Ref<GameObject>& o : objects) o->AddComponent<CountEnters>();
    for (int i = 0; i < kWarmUpSteps; ++i) {
        scene.Advance(kStep);
        PlaceTriggerScene(scene, objects);
        Physics::Step();
    }
    gEnters = 0;
    // Read after the warm-up, so only the timed loop is charged. The figure covers operator new
    // calls in moving and placing the scene as well as in the physics step.
    const long allocationsBefore = static_cast<long>(AllocCounter::Count());
    for (auto _ : state) {
        scene.Advance(kStep);
        PlaceTriggerScene(scene, objects);
        Physics::Step();
    }
    // Each new pair is heard by both sides.
    state.counters["pairs_per_step"] =
        benchmark::Counter(double(gEnters) / 2, benchmark::Counter::kAvgIterations);
    // kAvgIterations divides by the number of steps: 40 allocations over 20 steps show as 2.
    state.counters["allocs_per_step"] =
        benchmark::Counter(double(static_cast<long>(AllocCounter::Count()) - allocationsBefore),
                           benchmark::Counter::kAvgIterations);
    World::Reset();
}
BENCHMARK(BM_TriggerStep);

// Fills whichever of the caller's two shapes fits the body and returns a pointer to it, so nothing
// is allocated and the result lives only as long as those shapes.
b2Shape* NewB2Shape(const TriggerBody& b, b2CircleShape& circle, b2PolygonShape& box) {
    if (!b.isBox) {
        circle.m_radius = b.radius;
        return &circle;
    }
    // SetAsBox takes half extents: a 4 by 2 body gives 2 and 1.
    box.SetAsBox(b.size.x / 2, b.size.y / 2);
    box.m_radius = 0;  // the exact box, as ours
    return &box;
}

class CountBegins : public b2ContactListener {
  public:
    long begins = 0;
    // Called once per new pair, not once per side, so this count is not halved when reported.
    void BeginContact(b2Contact*) override { ++begins; }
};

void BM_TriggerStepBox2D(benchmark::State& state) {
    TriggerScene scene = MakeTriggerScene(kSeed);
    b2World world({0, 0});
    CountBegins listener;
    world.SetContactListener(&listener);
    std::vector<b2Body*> bodies;
    for (const TriggerBody& b : scene.bodies) {
        b2BodyDef def;
        def.type = b2_dynamicBody;  // sensors on kinematic bodies never report each other
        // SetTransform does not wake a body, and contacts between sleeping bodies are not updated,
        // so sleep would lose pairs.
        def.allowSleep = false;
        def.position = {b.position.x, b.position.y};
        def.angle = b.rotation * kDeg2Rad;
        b2Body* body = world.CreateBody(&def);
        b2CircleShape circle;
        b2PolygonShape box;
        b2FixtureDef fixture;
        // CreateFixture clones the shape, so the locals may go out of scope after each pass.
        fixture.shape = NewB2Shape(b, circle, box);
        fixture.isSensor = true;
        body->CreateFixture(&fixture);
        bodies.push_back(body);
    }
    auto step = [&] {
        scene.Advance(kStep);
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const TriggerBody& b = scene.bodies[i];
            // Bodies are placed directly rather than driven by velocity, so they follow the same
            // path as the scene; world.Step then finds the contacts.
            bodies[i]->SetTransform({b.position.x, b.position.y}, b.rotation * kDeg2Rad);
        }
        world.Step(kStep, 8, 3);
    };
    for (int i = 0; i < kWarmUpSteps; ++i) step();
    listener.begins = 0;
    for (auto _ : state) step();
    state.counters["pairs_per_step"] =
        benchmark::Counter(double(listener.begins), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TriggerStepBox2D);

/// Box2D's tree used directly: move the proxies, query each shape's bounds, test exactly.
class TreeScene {
  public:
    explicit TreeScene(const TriggerScene& scene) {
        for (std::size_t i = 0; i < scene.bodies.size(); ++i) {
            const TriggerBody& b = scene.bodies[i];
            Entry e;
            NewB2Shape(b, e.circle, e.box);
            // Must be set before Place, which picks the shape through it.
            e.isBox = b.isBox;
            Place(e, b);
            // The tree's node ids are not entry indices: the entry index rides as user data.
            e.proxy = tree.CreateProxy(e.aabb, reinterpret_cast<void*>(i));
            entries.push_back(e);
        }
    }

    // Moves every proxy before the first query, so that all queries see this step's positions.
    // Returns the number of overlapping pairs. The scene must keep its bodies in the order the
    // constructor saw.
    long Step(const TriggerScene& scene) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            Entry& e = entries[i];
            b2Vec2 before = e.xf.p;
            Place(e, scene.bodies[i]);
            // The tree stretches its stored box along the displacement, so that a small further
            // move may need no reinsertion.
            tree.MoveProxy(e.proxy, e.aabb, e.xf.p - before);
        }
        overlaps = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            self = i;
            tree.Query(this, entries[i].aabb);
        }
        return overlaps;
    }

    // Called by tree.Query for each candidate. The tree compares enlarged boxes, so a candidate
    // may not really overlap and the exact test decides. Returning true continues the query; false
    // would end it.
    bool QueryCallback(int32 proxy) {
        // Test each pair once.
        const std::size_t other = reinterpret_cast<std::size_t>(tree.GetUserData(proxy));
        // Also skips the shape itself. Entries 3 and 8 are tested while self is 3 and skipped
        // while self is 8.
        if (other <= self) return true;
        const Entry& a = entries[self];
        const Entry& b = entries[other];
        if (b2TestOverlap(a.shape(), 0, b.shape(), 0, a.xf, b.xf)) ++overlaps;
        return true;
    }

  private:
    struct Entry {
        b2CircleShape circle;
        b2PolygonShape box;
        bool isBox = false;
        b2Transform xf;
        b2AABB aabb;
        int32 proxy = -1;
        // Worked out on each call rather than stored: entries are copied into the vector, and a
        // stored pointer would still refer to the old copy.
        const b2Shape* shape() const { return isBox ? static_cast<const b2Shape*>(&box) : &circle; }
    };
    // Refreshes the transform, then the tight bounds derived from it; the scene's degrees become
    // radians.
    static void Place(Entry& e, const TriggerBody& b) {
        e.xf.Set({b.position.x, b.position.y}, b.rotation * kDeg2Rad);
        e.shape()->ComputeAABB(&e.aabb, e.xf, 0);
    }

    b2DynamicTree tree;
    std::vector<Entry> entries;
    // Entry being queried, kept here because the callback receives only the proxy found.
    std::size_t self = 0;
    long overlaps = 0;
};

void BM_TriggerStepBox2DTree(benchmark::State& state) {
    TriggerScene scene = MakeTriggerScene(kSeed);
    TreeScene tree(scene);
    for (int i = 0; i < kWarmUpSteps; ++i) {
        scene.Advance(kStep);
        tree.Step(scene);
    }
    // Sums over steps: a pair that stays overlapped for 10 steps adds 10 here, but 1 in the
    // benchmarks that count new pairs.
    long overlapping = 0;
    for (auto _ : state) {
        scene.Advance(kStep);
        overlapping += tree.Step(scene);
    }
    // Pairs overlapping (not only new ones): the tree alone keeps no pair set.
    state.counters["overlapping_per_step"] =
        benchmark::Counter(double(overlapping), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TriggerStepBox2DTree);
}  // namespace
BENCHMARK_MAIN();
