#include "engine/routine/routine_scheduler.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

void Routine::promise_type::unhandled_exception() {
    // Game logic does not throw; an exception escaping a routine is a bug worth stopping for.
    LogWarning("A routine threw an exception; aborting");
    std::abort();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(records_.size());
        if (records_.size() == records_.capacity()) {
            // Grow in large steps and keep the free list as roomy: releasing never allocates.
            records_.reserve(std::max<std::size_t>(kFirstRecords, 2 * records_.capacity()));
            free_.reserve(records_.capacity());
        }
        records_.push_back({});
    }
    Record& r = records_[index];
    r.coroutine = h;
    r.owner = owner;
    ++owner->routineCount_;
    r.ownerObject = owner->gameObject->handle();
    r.generation += 1;
    if (r.generation == 0) r.generation = 1;
    r.live = true;
    r.stopRequested = false;
    ++running_;
    RoutineHandle handle{index, r.generation};
    Resume(index);  // runs the body up to its first wait, inside this call
    return handle;
}

void RoutineScheduler::Resume(uint32_t index) {
    {
        Record& r = records_[index];
        r.running = true;
        r.coroutine.promise().wait = WaitKind::None;
    }
    Routine::Handle h = records_[index].coroutine;
    h.resume();  // may start or stop other routines: re-read the record afterwards
    Record& r = records_[index];
    r.running = false;
    Settle(index);
}

void RoutineScheduler::Settle(uint32_t index) {
    Record& r = records_[index];
    if (r.stopRequested || r.coroutine.done()) {
        Release(index);
        return;
    }
    auto& p = r.coroutine.promise();
    r.waitFrame = World::FramesBegun();
    r.waitStamp = endOfFramePass_;
    r.remaining = p.waitSeconds;
}

void RoutineScheduler::Release(uint32_t index) {
    Record& r = records_[index];
    if (!r.live) return;
    Routine::Handle h = r.coroutine;
    r.coroutine = nullptr;
    r.live = false;
    // A record still naming its owner belongs to a live component: destroying a component stops
    // (StopAllFor) and disowns every routine of it first.
    if (r.owner) --r.owner->routineCount_;
    r.owner = nullptr;
    r.generation += 1;
    if (r.generation == 0) r.generation = 1;
    --running_;
    free_.push_back(index);
    h.destroy();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (handle.generation == 0 || handle.index >= records_.size()) return;
    Record& r = records_[handle.index];
    if (!r.live || r.generation != handle.generation) return;
    if (r.running)
        r.stopRequested = true;
    else
        Release(handle.index);
}

void RoutineScheduler::StopAllFor(Component* owner) {
    // Deactivation calls this for every component; most own no routine and cost nothing here.
    if (owner->routineCount_ == 0) return;
    for (uint32_t i = 0; i < records_.size() && owner->routineCount_ > 0; ++i) {
        Record& r = records_[i];
        if (!r.live || r.owner != owner) continue;
        if (r.running) {
            // Released once it suspends, possibly after its owner is gone: disown it now.
            r.stopRequested = true;
            r.owner = nullptr;
            --owner->routineCount_;
        } else {
            Release(i);
        }
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) {
    if (handle.generation == 0 || handle.index >= records_.size()) return false;
    const Record& r = records_[handle.index];
    return r.live && r.generation == handle.generation && !r.stopRequested;
}

void RoutineScheduler::ResumeFrameWaits() {
    const uint64_t frame = World::FramesBegun();
    const std::size_t n = records_.size();
    for (uint32_t i = 0; i < n; ++i) {
        Record& r = records_[i];
        if (!r.live || r.running || r.waitFrame >= frame) continue;
        WaitKind kind = r.coroutine.promise().wait;
        if (kind == WaitKind::Seconds || kind == WaitKind::Unscaled) {
            r.remaining -= kind == WaitKind::Seconds ? Time::deltaTime : Time::unscaledDeltaTime;
            if (r.remaining > 1e-6) continue;
        } else if (kind != WaitKind::NextFrame) {
            continue;
        }
        if (!World::IsAlive(r.ownerObject)) {
            Release(i);
            continue;
        }
        Resume(i);
    }
}

void RoutineScheduler::ResumeEndOfFrame() {
    const uint64_t pass = endOfFramePass_++;
    const std::size_t n = records_.size();
    for (uint32_t i = 0; i < n; ++i) {
        Record& r = records_[i];
        if (!r.live || r.running || r.waitStamp > pass) continue;
        if (r.coroutine.promise().wait != WaitKind::EndOfFrame) continue;
        if (!World::IsAlive(r.ownerObject)) {
            Release(i);
            continue;
        }
        Resume(i);
    }
}

void RoutineScheduler::Reset() {
    for (uint32_t i = 0; i < records_.size(); ++i)
        if (records_[i].live && !records_[i].running) Release(i);
    // Hand slots out from the lowest index again, as in a fresh process: the resume order is the
    // slot order, so a free list left in release order would change the next run's frame order.
    // Records stay, so generations keep counting and old handles stay stale.
    ReuseLowestSlotsFirst();
}

void RoutineScheduler::ReuseLowestSlotsFirst() {
    free_.clear();
    for (uint32_t i = static_cast<uint32_t>(records_.size()); i-- > 0;)
        if (!records_[i].live) free_.push_back(i);
}
