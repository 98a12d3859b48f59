#include "engine/core/world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/routine/delayed_calls.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/store/pref_store.h"
#include "engine/tween/tweens.h"

GameObject* World::NewObject(std::string name) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        // The free list keeps room for every slot, so freeing objects never allocates.
        if (slots_.size() == slots_.capacity()) {
            slots_.reserve(std::max<std::size_t>(256, 2 * slots_.capacity()));
            freeSlots_.reserve(slots_.capacity());
        }
        slots_.push_back({});
    }
    Slot& slot = slots_[index];
    slot.generation += 1;
    if (slot.generation == 0) slot.generation = 1;
    slot.object.reset(new GameObject(std::move(name)));
    slot.object->handle_ = {index, slot.generation};
    ++liveObjects_;
    return slot.object.get();
}

GameObject* World::Get(ObjectHandle h) {
    if (h.generation == 0 || h.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[h.index];
    return s.generation == h.generation ? s.object.get() : nullptr;
}

GameObject* World::Find(std::string_view name) {
    for (const Slot& s : slots_)
        if (s.object && !s.object->destroyed_ && s.object->name == name) return s.object.get();
    return nullptr;
}

std::vector<GameObject*> World::Roots() {
    std::vector<GameObject*> roots;
    for (const Slot& s : slots_)
        if (s.object && !s.object->parent_ && !s.object->destroyed_) roots.push_back(s.object.get());
    return roots;
}

int World::AddHook(Hook hook, std::function<void()> fn) {
    hooks_.push_back({nextHookId_, hook, std::move(fn)});
    return nextHookId_++;
}

void World::RemoveHook(int id) {
    std::erase_if(hooks_, [id](const HookEntry& e) { return e.id == id; });
}

void World::RunHooks(Hook hook) {
    for (std::size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].hook == hook) hooks_[i].fn();
}

void World::RegisterComponent(Component* c, uint8_t passes) {
    c->passes_ = passes;
    for (int p = 0; p < kPassCount; ++p) {
        if (!(passes & (1u << p))) continue;
        c->passIndex_[p] = static_cast<uint32_t>(passes_[p].components.size());
        passes_[p].components.push_back(c);
        passes_[p].started.push_back(c->started_ ? 1 : 0);
    }
}

void World::QueueStart(Component* c) {
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    c->startQueueIndex_ = static_cast<uint32_t>(startQueue_.size());
    startQueue_.push_back(c);
}

void World::RunStarts() {
    // Start runs once, before the first Update, for components that are still enabled and active.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        if (!c) continue;
        c->startQueued_ = false;
        if (c->destroyed_ || c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        for (int p = 0; p < kPassCount; ++p) {
            Pass& pass = passes_[p];
            const uint32_t at = c->passIndex_[p];
            if ((c->passes_ & (1u << p)) && at < pass.components.size() && pass.components[at] == c)
                pass.started[at] = 1;
        }
        c->Start();
    }
    startQueue_.clear();
}

void World::QueueDestroy(GameObject* o) {
    destroyQueue_.push_back(o);
}

void World::FreeTree(GameObject* root, std::vector<GameObject*>& order) {
    // OnDestroy for the whole tree first (parents before children), then free it.
    order.clear();
    order.push_back(root);
    for (std::size_t i = 0; i < order.size(); ++i)
        for (GameObject* c : order[i]->children_) order.push_back(c);
    for (GameObject* o : order) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->awoken_ && !c->destroyed_) c->OnDestroy();
            c->destroyed_ = true;
        }
    }
    if (root->parent_) std::erase(root->parent_->children_, root);
    root->parent_ = nullptr;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* o = *it;
        for (auto& c : o->components_) {
            RoutineScheduler::StopAllFor(c.get());
            DelayedCalls::CancelAllFor(c.get());
            for (int p = 0; p < kPassCount; ++p) {
                Pass& pass = passes_[p];
                const uint32_t at = c->passIndex_[p];
                if ((c->passes_ & (1u << p)) && at < pass.components.size() &&
                    pass.components[at] == c.get()) {
                    pass.components[at] = nullptr;
                    pass.started[at] = 0;
                    ++pass.holes;
                }
            }
            // Its queue entry is blanked where it stands (the queue runs in order, so it is not moved).
            const uint32_t queued = c->startQueueIndex_;
            if (c->startQueued_ && queued < startQueue_.size() && startQueue_[queued] == c.get())
                startQueue_[queued] = nullptr;
        }
        Slot& slot = slots_[o->handle_.index];
        std::unique_ptr<GameObject> doomed = std::move(slot.object);
        slot.generation += 1;  // every handle to it now reads empty
        if (slot.generation == 0) slot.generation = 1;
        freeSlots_.push_back(o->handle_.index);
        --liveObjects_;
        doomed.reset();
    }
}

void World::FlushDestroys() {
    // The outermost flush reuses kept buffers, so destroying objects allocates nothing once they
    // have grown. A flush can nest (OnDestroy loading a scene at once flushes again): a nested one
    // uses buffers of its own so it cannot disturb the outer one's.
    const bool outermost = flushDepth_++ == 0;
    std::vector<GameObject*> nestedBatch, nestedOrder;
    std::vector<ObjectHandle> nestedHandles;
    std::vector<GameObject*>& batch = outermost ? destroyBatch_ : nestedBatch;
    std::vector<ObjectHandle>& handles = outermost ? destroyHandles_ : nestedHandles;
    std::vector<GameObject*>& order = outermost ? freeOrder_ : nestedOrder;
    // OnDestroy may destroy more objects; keep going until the queue is empty.
    while (!destroyQueue_.empty()) {
        batch.clear();
        batch.swap(destroyQueue_);  // the queue takes over the batch's (empty) storage
        handles.clear();
        for (GameObject* o : batch) handles.push_back(o->handle_);
        for (ObjectHandle h : handles)
            if (GameObject* o = Get(h)) FreeTree(o, order);
    }
    batch.clear();
    order.clear();
    --flushDepth_;
    // Never compact under a component pass that is walking a list by index (a scene loaded at once
    // from an Update destroys objects mid-pass); the next end of frame does it.
    if (walkingComponents_ == 0)
        for (int p = 0; p < kPassCount; ++p) {
            Pass& pass = passes_[p];
            if (pass.holes > 64 && pass.holes * 4 > pass.components.size()) CompactPass(pass, p);
        }
}

void World::CompactPass(Pass& pass, int which) {
    std::size_t w = 0;
    for (std::size_t r = 0; r < pass.components.size(); ++r) {
        if (!pass.components[r]) continue;
        pass.components[r]->passIndex_[which] = static_cast<uint32_t>(w);
        pass.started[w] = pass.started[r];
        pass.components[w++] = pass.components[r];
    }
    pass.components.resize(w);
    pass.started.resize(w);
    pass.holes = 0;
}

void World::DestroyNonPersistent() {
    // By index: OnDisable may create objects and grow the slot array.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        GameObject* o = slots_[i].object.get();
        if (o && !o->parent_ && !o->persistent_) Destroy(o);
    }
    FlushDestroys();
}

void World::BeginBuild() {
    ++buildDepth_;
}

void World::EndBuild() {
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    std::vector<ObjectHandle> roots;
    roots.swap(pendingRoots_);
    for (ObjectHandle h : roots) {
        GameObject* o = Get(h);
        if (!o) continue;
        o->building_ = false;
        o->RefreshActivity();
    }
}

void World::ForEachStarted(int which, void (Component::*hook)()) {
    // Components added during the pass wait for the next frame (and their Start).
    ++walkingComponents_;
    const Pass& pass = passes_[which];
    const std::size_t n = pass.components.size();
    for (std::size_t i = 0; i < n && i < pass.components.size(); ++i) {
        if (!pass.started[i]) continue;
        Component* c = pass.components[i];
        if (c && c->isActiveAndEnabled()) (c->*hook)();
    }
    --walkingComponents_;
}

void World::Frame(float unscaledDelta) {
    ++framesBegun_;
    if (deltaSource_) unscaledDelta = deltaSource_(unscaledDelta);
    const float dt = std::clamp(unscaledDelta, 0.0f, Time::kMaxDeltaTime);
    Time::unscaledDeltaTime = dt;
    Time::deltaTime = dt * Time::timeScale;
    Time::unscaledTime += dt;
    Time::time += Time::deltaTime;
    const float frameDelta = Time::deltaTime;

    // 1. Input, then Start of newly enabled components.
    RunHooks(Hook::Input);
    RunStarts();

    // 2. Fixed steps from scaled time; none while paused.
    if (Time::timeScale > 0) {
        fixedAccumulator_ += frameDelta;
        // A clock that cannot be trusted (a huge or endless time scale or leftover) would spin here
        // forever: past the cap the rest of the frame's time is dropped.
        if (!std::isfinite(fixedAccumulator_)) fixedAccumulator_ = 0;
        constexpr double kEpsilon = 1e-6;
        for (int step = 0; fixedAccumulator_ + kEpsilon >= Time::fixedDeltaTime; ++step) {
            if (step == kMaxFixedStepsPerFrame) {
                fixedAccumulator_ = 0;
                break;
            }
            fixedAccumulator_ -= Time::fixedDeltaTime;
            Time::deltaTime = Time::fixedDeltaTime;
            ForEachStarted(0, &Component::FixedUpdate);
            Physics::Step();
        }
        Time::deltaTime = frameDelta;
    }

    // 3. Update.
    ForEachStarted(1, &Component::Update);

    // 4. Routines, then delayed calls.
    RoutineScheduler::ResumeFrameWaits();
    DelayedCalls::Step();

    // 5. Tweens.
    Tweens::Step();

    // 6. LateUpdate.
    ForEachStarted(2, &Component::LateUpdate);

    // 7. Render.
    RunHooks(Hook::Render);

    // 8. End of frame.
    RoutineScheduler::ResumeEndOfFrame();
    FlushDestroys();
    SceneManager::ProcessPendingLoad();
    // Every save made during the frame reaches the disk here, in one transaction.
    PrefStore::Current().Commit();
    ++Time::frameCount;
}

void World::Reset() {
    // By index, and again while hooks of the dying create new objects (bounded, in case one always does).
    for (int round = 0; round < 8 && liveObjects_ > 0; ++round) {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            GameObject* o = slots_[i].object.get();
            if (o && !o->parent_) Destroy(o);
        }
        FlushDestroys();
    }
    RoutineScheduler::Reset();
    DelayedCalls::Reset();
    Tweens::Reset();
    Physics::Reset();
    SceneManager::ClearPending();
    // Slots are kept so that generations keep counting and old handles stay empty.
    for (Pass& pass : passes_) {
        pass.components.clear();
        pass.started.clear();
        pass.holes = 0;
    }
    startQueue_.clear();
    destroyQueue_.clear();
    buildDepth_ = 0;
    pendingRoots_.clear();
    fixedAccumulator_ = 0;
    deltaSource_ = nullptr;
    liveObjects_ = 0;
    // Hand out slots from the lowest index again, as in a fresh process, so Roots() and Find()
    // see the next run's objects in the same order.
    freeSlots_.clear();
    for (uint32_t i = static_cast<uint32_t>(slots_.size()); i-- > 0;)
        if (!slots_[i].object) freeSlots_.push_back(i);
    Time::Reset();
}
