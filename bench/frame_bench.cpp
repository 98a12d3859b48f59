// Frame cost and steady-state heap use of the engine core.
//   BM_SteadyFrameAllocations: 500 objects with routines that wait a frame or a little time (some finish
//     and are restarted every frame), delayed calls and tweens that start and end every frame. Reports
//     `allocs_per_frame` after a warm-up, counted by the global allocation functions replaced below;
//     the goal is 0.
//   BM_EmptyFrame: one frame of 1,000 objects with one trivial Update each.
//   BM_SpriteChurn/N: N sprite objects created, then destroyed before their first frame (a pool
//     filled and emptied at once). The cost per object (`ns_per_object`) should stay flat as N grows.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "bench/support/alloc_counter.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/delayed_calls.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/tween/tweens.h"

namespace {
// A busy object: a long routine, a short one restarted whenever it ends, a self-renewing delayed call
// and a short tween restarted whenever it ends.
class Busy : public Component {
  public:
    explicit Busy(int seed) : seed(seed) {}

    void Start() override {
        StartRoutine(Patrol());
        Invoke(&Busy::Ping, 0.01f * static_cast<float>(seed % 5));
    }
    void Update() override {
        if (!RoutineScheduler::IsRunning(blink)) blink = StartRoutine(Blink());
        if (!pulse.IsActive()) {
            pulse = Tweens::Float(gameObject, &value, value > 0.5f ? 0.0f : 1.0f, 0.02f + 0.01f * (seed % 3))
                        .SetEase(Ease::OutBack)
                        .OnComplete([this] { ++completions; });
        }
    }
    void Ping() {
        ++pings;
        Invoke(&Busy::Ping, seed % 2 == 0 ? 0.0f : 0.03f);
    }
    Routine Patrol() {
        for (;;) {
            co_await NextFrame{};
            transform().localPosition.x += 1;
            co_await Seconds{0.05};
        }
    }
    Routine Blink() {
        co_await NextFrame{};
        ++blinks;
    }

    int seed;
    float value = 0;
    int pings = 0, blinks = 0, completions = 0;
    RoutineHandle blink;
    Tween pulse;
};

class Idle : public Component {
  public:
    void Update() override { ++updates; }
    int updates = 0;
};
}  // namespace

namespace {
struct Work {
    long blinks = 0, tweenEnds = 0, pings = 0;
};
Work CountWork() {
    Work w;
    for (GameObject* o : World::Roots())
        if (auto* b = o->GetComponent<Busy>()) {
            w.blinks += b->blinks;
            w.tweenEnds += b->completions;
            w.pings += b->pings;
        }
    return w;
}
}  // namespace

static void BM_SteadyFrameAllocations(benchmark::State& state) {
    Logger::SetEcho(false);
    World::Reset();
    const std::size_t setupStart =
        AllocCounter::Count();  // building the world allocates: the counter sees it
    for (int i = 0; i < 500; ++i) GameObject::Create("busy")->AddComponent<Busy>(i);
    state.counters["setup_allocs"] = static_cast<double>(AllocCounter::Count() - setupStart);
    for (int i = 0; i < 240; ++i) World::Frame(1 / 60.f);  // warm-up: every buffer reaches its steady size

    const Work before = CountWork();
    double frames = 0;
    std::size_t frameAllocations = 0;
    for (auto _ : state) {
        const std::size_t start = AllocCounter::Count();
        World::Frame(1 / 60.f);
        frameAllocations += AllocCounter::Count() - start;
        ++frames;
    }
    const Work after = CountWork();
    state.counters["allocs_per_frame"] = static_cast<double>(frameAllocations) / frames;
    // The work each frame did, to show the steady world really churns.
    state.counters["routine_ends_per_frame"] = static_cast<double>(after.blinks - before.blinks) / frames;
    state.counters["tween_ends_per_frame"] = static_cast<double>(after.tweenEnds - before.tweenEnds) / frames;
    state.counters["delayed_calls_per_frame"] = static_cast<double>(after.pings - before.pings) / frames;
    World::Reset();
}
BENCHMARK(BM_SteadyFrameAllocations);

static void BM_EmptyFrame(benchmark::State& state) {
    Logger::SetEcho(false);
    World::Reset();
    for (int i = 0; i < 1000; ++i) GameObject::Create("idle")->AddComponent<Idle>();
    World::Frame(1 / 60.f);
    for (auto _ : state) World::Frame(1 / 60.f);
    state.SetItemsProcessed(state.iterations() * 1000);
    World::Reset();
}
BENCHMARK(BM_EmptyFrame);

static void BM_SpriteChurn(benchmark::State& state) {
    Logger::SetEcho(false);
    World::Reset();
    const int count = static_cast<int>(state.range(0));
    std::vector<GameObject*> objects;
    objects.reserve(static_cast<std::size_t>(count));
    for (auto _ : state) {
        objects.clear();
        for (int i = 0; i < count; ++i) {
            GameObject* o = GameObject::Create("sprite");
            o->AddComponent<SpriteRenderer>()->sprite = 0;
            objects.push_back(o);
        }
        for (GameObject* o : objects) Destroy(o);
        World::FlushDestroys();
        World::Frame(1 / 60.f);  // the frame that would have started them
    }
    const double objectsMade = static_cast<double>(state.iterations()) * count;
    state.SetItemsProcessed(static_cast<int64_t>(objectsMade));
    state.counters["ns_per_object"] =
        benchmark::Counter(objectsMade * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    World::Reset();
}
BENCHMARK(BM_SpriteChurn)->Arg(2000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
