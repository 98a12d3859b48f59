// Hit tests in a hangar-sized UI: a canvas, stretched panels with margins, a list of 40 cards of
// six elements each (about 300 elements, six deep), a press near the bottom that misses every card.
//   BM_HitTest: EventSystem::Raycast, which places each element from its parent on one walk down.
//   BM_HitTestLayingOutEachElement: the same walk asking each element's own rectangle, laid out from
//     the canvas up for every element (what each hit test cost before); for comparison.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {
GameObject* Element(GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
    GameObject* o = GameObject::Create(name, parent);
    o->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, at, size);
    o->AddComponent<Image>();
    return o;
}

GameObject* BuildHangarLikeCanvas() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = Element(canvas, "Panel", {}, {});
    panel->GetComponent<RectTransform>()->Stretch(20, 20, 300, 600);
    GameObject* list = Element(panel, "List", {}, {});
    list->GetComponent<RectTransform>()->Stretch(10, 10, 10, 80);
    GameObject* content = Element(list, "Content", {}, {});
    content->GetComponent<RectTransform>()->Stretch(0, 0, 0, 0);
    for (int i = 0; i < 40; ++i) {
        GameObject* card = Element(content, "Card" + std::to_string(i), {0, 400.0f - 140 * i}, {900, 120});
        Element(card, "Icon", {-380, 0}, {100, 100});
        Element(card, "Name", {-100, 25}, {400, 50});
        Element(card, "Level", {-100, -25}, {400, 40});
        GameObject* button = Element(card, "Button", {330, 0}, {200, 90});
        Element(button, "Price", {0, 0}, {180, 60});
    }
    return canvas;
}

// The walk a hit test made before: the same order, each element laid out from the canvas up.
Graphic* OldRaycast(GameObject& o, Vector2 point) {
    if (!o.activeInHierarchy()) return nullptr;
    for (std::size_t i = o.children().size(); i-- > 0;)
        if (Graphic* g = OldRaycast(*o.children()[i], point)) return g;
    const RectTransform* rt = o.GetComponent<RectTransform>();
    auto* image = o.GetComponent<Image>();
    return rt && image && rt->ContainsCanvasPoint(point) ? image : nullptr;
}
}  // namespace

static void BM_HitTest(benchmark::State& state) {
    World::Reset();
    BuildHangarLikeCanvas();
    const Vector2 screen = Canvas::CanvasToScreen({0, -900});
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::Raycast(screen));
    World::Reset();
}
BENCHMARK(BM_HitTest);

static void BM_HitTestLayingOutEachElement(benchmark::State& state) {
    World::Reset();
    GameObject* canvas = BuildHangarLikeCanvas();
    for (auto _ : state) benchmark::DoNotOptimize(OldRaycast(*canvas, {0, -900}));
    World::Reset();
}
BENCHMARK(BM_HitTestLayingOutEachElement);

BENCHMARK_MAIN();
