#include "engine/physics/physics.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_registry.h"
#include "engine/physics/sweep_broadphase.h"

namespace {
constexpr int kLayerCount = 32;
constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

struct Proxy {
    Collider* collider;  ///< registered colliders are enabled on live, active objects
    ObjectHandle object;
    uint32_t serial;
};

struct Overlap {
    uint64_t key;
    int a, b;  ///< proxy indices, `a` the older collider
};

/// One enter to deliver. Colliders are reached only after their object's handle checks out.
struct EnterEvent {
    Collider* a;
    Collider* b;
    ObjectHandle aObject, bObject;
    ObjectHandle aAlso, bAlso;  ///< the `alsoNotify` objects when gathered (empty if none)
};

struct TriggerWorld {
    std::vector<Proxy> proxies;
    // Per step, indexed like proxies.
    std::vector<ColliderShape> shapes;
    std::vector<Bounds> bounds;
    std::vector<int> layers;
    std::vector<uint8_t> usable;
    SweepBroadphase broadphase;

    std::vector<uint64_t> pairs;  ///< sorted keys of the pairs overlapping since the last step
    std::vector<Overlap> overlaps;
    std::vector<EnterEvent> events;
    std::array<uint32_t, kLayerCount> layerMasks;
    Physics::DrawOrderLookup drawOrder = nullptr;
    bool delivering = false;

    TriggerWorld() { layerMasks.fill(kAllLayers); }
};

TriggerWorld& State() {
    // Never destroyed: colliders freed during exit may still leave it.
    static TriggerWorld* world = new TriggerWorld;
    return *world;
}

/// The pair's identity: older serial in the high half, so keys sort in creation order.
uint64_t PairKey(uint32_t s1, uint32_t s2) {
    if (s1 > s2) std::swap(s1, s2);
    return (uint64_t(s1) << 32) | s2;
}

bool ValidLayer(int layer) {
    return layer >= 0 && layer < kLayerCount;
}

bool LayersCollide(const TriggerWorld& w, int a, int b) {
    if (!ValidLayer(a) || !ValidLayer(b)) return true;
    return (w.layerMasks[a] >> b) & 1u;
}

ObjectHandle AlsoNotifyHandle(const Collider& c, ObjectHandle own) {
    GameObject* also = c.alsoNotify.get();
    if (!also || also->handle() == own) return {};
    return also->handle();
}

void Notify(ObjectHandle receiver, Collider* other, ObjectHandle otherObject) {
    if (receiver.IsEmpty()) return;
    GameObject* o = World::Get(receiver);
    if (!o || o->isDestroyed()) return;
    // Re-check both objects before each call: a callback may free either or add components.
    for (std::size_t i = 0;; ++i) {
        o = World::Get(receiver);
        if (!o || i >= o->components().size() || !World::IsAlive(otherObject)) return;
        o->components()[i]->OnTriggerEnter(*other);
    }
}

void Deliver(TriggerWorld& w) {
    w.delivering = true;
    // By index: a callback may reset the world, which empties the list.
    for (std::size_t k = 0; k < w.events.size(); ++k) {
        const EnterEvent e = w.events[k];
        Notify(e.aObject, e.b, e.bObject);
        Notify(e.aAlso, e.b, e.bObject);
        Notify(e.bObject, e.a, e.aObject);
        Notify(e.bAlso, e.a, e.aObject);
    }
    w.events.clear();
    w.delivering = false;
}

void PlaceAll(TriggerWorld& w) {
    const std::size_t n = w.proxies.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Collider& c = *w.proxies[i].collider;
        w.shapes[i] = c.WorldShape();
        w.layers[i] = c.gameObject->layer;
        w.usable[i] = w.shapes[i].IsFinite();
        // A broken transform is parked out of reach so the sort stays well ordered.
        w.bounds[i] = w.usable[i] ? w.shapes[i].GetBounds() : Bounds{{FLT_MAX, FLT_MAX}, {FLT_MAX, FLT_MAX}};
    }
}

void GatherEnters(TriggerWorld& w) {
    std::sort(w.overlaps.begin(), w.overlaps.end(),
              [](const Overlap& x, const Overlap& y) { return x.key < y.key; });
    // Both lists are sorted: a merge finds the pairs that are new since the last step.
    std::size_t old = 0;
    for (const Overlap& o : w.overlaps) {
        while (old < w.pairs.size() && w.pairs[old] < o.key) ++old;
        if (old < w.pairs.size() && w.pairs[old] == o.key) continue;
        const Proxy& a = w.proxies[o.a];
        const Proxy& b = w.proxies[o.b];
        w.events.push_back({a.collider, b.collider, a.object, b.object,
                            AlsoNotifyHandle(*a.collider, a.object),
                            AlsoNotifyHandle(*b.collider, b.object)});
    }
    w.pairs.clear();
    for (const Overlap& o : w.overlaps) w.pairs.push_back(o.key);
}
}  // namespace

namespace Physics {
namespace Registry {
void Add(Collider& collider) {
    TriggerWorld& w = State();
    if (collider.proxy >= 0) return;
    collider.proxy = static_cast<int>(w.proxies.size());
    w.proxies.push_back({&collider, collider.gameObject->handle(), collider.serial()});
    w.shapes.emplace_back();
    w.bounds.emplace_back();
    w.layers.push_back(0);
    w.usable.push_back(0);
    w.broadphase.Add(collider.proxy);
}

void Reserve(std::size_t colliders) {
    TriggerWorld& w = State();
    if (colliders <= w.proxies.capacity()) return;
    // Geometric, so creating many colliders one by one stays linear.
    const std::size_t n = std::max(colliders, 2 * w.proxies.capacity());
    w.proxies.reserve(n);
    w.shapes.reserve(n);
    w.bounds.reserve(n);
    w.layers.reserve(n);
    w.usable.reserve(n);
    w.broadphase.Reserve(n);
    // Overlapping pairs are usually far fewer than colliders; a crowd beyond that still grows them.
    w.pairs.reserve(n);
    w.overlaps.reserve(n);
    w.events.reserve(n);
}

void Remove(Collider& collider) {
    TriggerWorld& w = State();
    const int index = collider.proxy;
    if (index < 0) return;
    collider.proxy = -1;
    const int last = static_cast<int>(w.proxies.size()) - 1;
    if (index != last) {
        w.proxies[index] = w.proxies[last];
        w.shapes[index] = w.shapes[last];
        w.bounds[index] = w.bounds[last];
        w.layers[index] = w.layers[last];
        w.usable[index] = w.usable[last];
        w.proxies[index].collider->proxy = index;
    }
    w.proxies.pop_back();
    w.shapes.pop_back();
    w.bounds.pop_back();
    w.layers.pop_back();
    w.usable.pop_back();
    w.broadphase.Remove(index, last);
    // Forget its pairs now, so switching it on again while overlapping is a new enter.
    const uint32_t serial = collider.serial();
    std::erase_if(
        w.pairs, [serial](uint64_t key) { return uint32_t(key >> 32) == serial || uint32_t(key) == serial; });
}
}  // namespace Registry

void Step() {
    TriggerWorld& w = State();
    if (w.delivering) {
        LogWarning("Physics::Step ignored: called from a trigger callback");
        return;
    }
    PlaceAll(w);
    w.overlaps.clear();
    w.broadphase.FindPairs(w.bounds, [&w](int i, int j) {
        const Proxy& pi = w.proxies[i];
        const Proxy& pj = w.proxies[j];
        if (pi.object == pj.object || !w.usable[i] || !w.usable[j]) return;
        if (!LayersCollide(w, w.layers[i], w.layers[j])) return;
        if (!Shapes::Overlaps(w.shapes[i], w.shapes[j])) return;
        if (pi.serial < pj.serial)
            w.overlaps.push_back({PairKey(pi.serial, pj.serial), i, j});
        else
            w.overlaps.push_back({PairKey(pi.serial, pj.serial), j, i});
    });
    GatherEnters(w);
    Deliver(w);
}

void Reset() {
    TriggerWorld& w = State();
    for (const Proxy& p : w.proxies) p.collider->proxy = -1;
    w.proxies.clear();
    w.shapes.clear();
    w.bounds.clear();
    w.layers.clear();
    w.usable.clear();
    w.broadphase.Clear();
    w.pairs.clear();
    w.overlaps.clear();
    w.events.clear();
    w.layerMasks.fill(kAllLayers);
}

Collider* OverlapPoint(Vector2 worldPoint, uint32_t layerMask) {
    const TriggerWorld& w = State();
    Collider* best = nullptr;
    int bestOrder = 0;
    for (const Proxy& p : w.proxies) {
        const GameObject& o = *p.collider->gameObject;
        const bool onMask = ValidLayer(o.layer) ? ((layerMask >> o.layer) & 1u) : layerMask == kAllLayers;
        if (!onMask || !p.collider->WorldShape().Contains(worldPoint)) continue;
        const int order = w.drawOrder ? w.drawOrder(o) : 0;
        if (!best || order > bestOrder || (order == bestOrder && p.serial > best->serial())) {
            best = p.collider;
            bestOrder = order;
        }
    }
    return best;
}

void SetLayerCollision(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        LogWarning("Physics::SetLayerCollision ignored: layers {} and {} must be 0..31", a, b);
        return;
    }
    TriggerWorld& w = State();
    if (collide) {
        w.layerMasks[a] |= 1u << b;
        w.layerMasks[b] |= 1u << a;
    } else {
        w.layerMasks[a] &= ~(1u << b);
        w.layerMasks[b] &= ~(1u << a);
    }
}

bool GetLayerCollision(int a, int b) {
    return LayersCollide(State(), a, b);
}

void SetDrawOrderLookup(DrawOrderLookup lookup) {
    State().drawOrder = lookup;
}
}  // namespace Physics
