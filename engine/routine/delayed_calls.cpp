#include "engine/routine/delayed_calls.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/world.h"

void DelayedCalls::Schedule(Component* owner, Component::Method method, float delay) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(calls_.size());
        if (calls_.size() == calls_.capacity()) {
            // Grow in large steps and keep the free list as roomy: running or cancelling never allocates.
            calls_.reserve(std::max<std::size_t>(kFirstCalls, 2 * calls_.capacity()));
            free_.reserve(calls_.capacity());
        }
        calls_.push_back({});
    }
    calls_[index] = {owner, owner->gameObject->handle(), method, delay, World::FramesBegun(), true};
    ++owner->invokeCount_;
    ++pending_;
}

// Each owner counts its pending calls, so an owner with none (most, on every deactivation) skips
// the scans. A live call's owner is always alive: destroying a component cancels its calls first.
void DelayedCalls::Retire(uint32_t index) {
    Call& c = calls_[index];
    c.live = false;
    --c.owner->invokeCount_;
    --pending_;
    free_.push_back(index);
}

void DelayedCalls::Cancel(Component* owner, Component::Method method) {
    if (owner->invokeCount_ == 0) return;
    for (uint32_t i = 0; i < calls_.size(); ++i) {
        Call& c = calls_[i];
        if (c.live && c.owner == owner && c.method == method) Retire(i);
    }
}

void DelayedCalls::CancelAllFor(Component* owner) {
    for (uint32_t i = 0; i < calls_.size() && owner->invokeCount_ > 0; ++i) {
        Call& c = calls_[i];
        if (c.live && c.owner == owner) Retire(i);
    }
}

bool DelayedCalls::IsPending(const Component* owner, Component::Method method) {
    if (owner->invokeCount_ == 0) return false;
    for (const Call& c : calls_)
        if (c.live && c.owner == owner && (method == nullptr || c.method == method)) return true;
    return false;
}

void DelayedCalls::Step() {
    const uint64_t frame = World::FramesBegun();
    const std::size_t n = calls_.size();
    for (uint32_t i = 0; i < n; ++i) {
        Call& c = calls_[i];
        if (!c.live || c.scheduledFrame >= frame) continue;
        c.remaining -= Time::deltaTime;
        if (c.remaining > 1e-6) continue;
        Component* owner = c.owner;
        Component::Method method = c.method;
        bool ownerAlive = World::IsAlive(c.ownerObject) && owner->gameObject->activeInHierarchy();
        Retire(i);
        if (ownerAlive) (owner->*method)();  // may schedule more calls: `c` is not used afterwards
    }
}

void DelayedCalls::ReuseLowestSlotsFirst() {
    free_.clear();
    for (uint32_t i = static_cast<uint32_t>(calls_.size()); i-- > 0;)
        if (!calls_[i].live) free_.push_back(i);
}

void DelayedCalls::Reset() {
    // Owners that are still alive (a reset outside World::Reset) keep exact counts.
    for (uint32_t i = 0; i < calls_.size(); ++i)
        if (calls_[i].live) --calls_[i].owner->invokeCount_;
    calls_.clear();
    free_.clear();
    pending_ = 0;
}
