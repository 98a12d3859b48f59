#include "game/weapons/hit_event.h"

#include <algorithm>
#include <vector>

namespace HitEvents {
namespace {
std::vector<Listener*>& Listeners() {
    static std::vector<Listener*> listeners;
    return listeners;
}
std::optional<Vector3>& Source() {
    static std::optional<Vector3> source;
    return source;
}
}  // namespace

void Add(Listener* listener) {
    auto& all = Listeners();
    if (listener && std::find(all.begin(), all.end(), listener) == all.end()) all.push_back(listener);
}

void Remove(Listener* listener) {
    auto& all = Listeners();
    all.erase(std::remove(all.begin(), all.end(), listener), all.end());
}

void Publish(const HitEvent& hit) {
    // A snapshot, as a listener may disable another (or itself) while the event is handed out; kept to
    // reuse its storage, so a hit allocates nothing once the battle has warmed up.
    static std::vector<Listener*> snapshot;
    static bool publishing = false;
    if (publishing) return;  // a listener's own hits are not heard again in the same call
    publishing = true;
    snapshot.assign(Listeners().begin(), Listeners().end());
    for (Listener* listener : snapshot)
        if (std::find(Listeners().begin(), Listeners().end(), listener) != Listeners().end())
            listener->OnHit(hit);
    publishing = false;
}

void Reset() {
    Listeners().clear();
    Source().reset();
}

From::From(Vector3 where) : previous_(Source()) {
    Source() = where;
}
From::~From() {
    Source() = previous_;
}

std::optional<Vector3> CurrentSource() {
    return Source();
}
}  // namespace HitEvents
