/*
 * Carries out a component's enable switch and forwards its routines and delayed calls to
 * RoutineScheduler and DelayedCalls, with the component as owner. Starting either needs an
 * undestroyed component on an object active in the hierarchy, and otherwise only logs a warning;
 * stopping and querying have no such condition. enabled_ is not consulted, so a switched-off
 * component on an active object can still start them.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/routine/delayed_calls.h"
#include "engine/routine/routine_scheduler.h"

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // On an inactive object only the flag changes; GameObject::Activate reads it later and runs
    // OnEnable.
    if (destroyed_ || !gameObject->activeInHierarchy()) return;
    if (value && !enabledHookRan_) {
        enabledHookRan_ = true;
        OnEnable();
        World::QueueStart(this);
    } else if (!value && enabledHookRan_) {
        enabledHookRan_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed_ || !gameObject->activeInHierarchy()) {
        LogWarning("StartRoutine ignored: {} is not active", gameObject->name);
        return {};
    }
    return RoutineScheduler::Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    RoutineScheduler::Stop(handle);
    handle = {};
}

void Component::StopAllRoutines() {
    RoutineScheduler::StopAllFor(this);
}

void Component::InvokeErased(Method method, float delay) {
    if (destroyed_ || !gameObject->activeInHierarchy()) {
        LogWarning("Invoke ignored: {} is not active", gameObject->name);
        return;
    }
    DelayedCalls::Schedule(this, method, delay);
}

void Component::CancelInvokeErased(Method method) {
    DelayedCalls::Cancel(this, method);
}
void Component::CancelInvoke() {
    DelayedCalls::CancelAllFor(this);
}
bool Component::IsInvokingErased(Method method) const {
    return DelayedCalls::IsPending(this, method);
}
bool Component::IsInvoking() const {
    return DelayedCalls::IsPending(this, nullptr);
}
