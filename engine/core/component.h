#pragma once
// Base of every behaviour attached to a GameObject. Hooks follow the engine's frame contract:
// Awake (first activation), OnEnable, Start (before the first Update), Update, FixedUpdate,
// LateUpdate, OnDisable, OnDestroy, OnTriggerEnter.
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/routine/routine.h"

class Collider;

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}

    GameObject* gameObject = nullptr;
    Transform& transform() const { return gameObject->transform; }

    bool enabled() const { return enabled_; }
    /// Switching a component off runs OnDisable (and stops nothing else); on again runs OnEnable.
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return enabled_ && gameObject->activeInHierarchy(); }

    // Routines: run at once up to the first wait; stop with the object.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Delayed calls by member operation, in scaled time.
    template <typename C>
    void Invoke(void (C::*method)(), float delay) {
        InvokeErased(static_cast<Method>(method), delay);
    }
    template <typename C>
    void CancelInvoke(void (C::*method)()) {
        CancelInvokeErased(static_cast<Method>(method));
    }
    void CancelInvoke();
    template <typename C>
    bool IsInvoking(void (C::*method)()) const {
        return IsInvokingErased(static_cast<Method>(method));
    }
    bool IsInvoking() const;

    using Method = void (Component::*)();

  private:
    friend class GameObject;
    friend class World;
    friend class RoutineScheduler;
    friend class DelayedCalls;
    void InvokeErased(Method method, float delay);
    void CancelInvokeErased(Method method);
    bool IsInvokingErased(Method method) const;

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    uint32_t startQueueIndex_ = 0;  ///< position in the world's start queue while startQueued_
    bool enabledHookRan_ = false;   ///< OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;
    uint8_t passes_ = 0;          ///< component_passes flags: the per-frame passes that visit it
    uint32_t passIndex_[3] = {};  ///< position in each of those passes' lists
    // Kept so that deactivating a component with no routines or delayed calls (pooled objects do it
    // all the time) skips the scheduler scans.
    uint32_t routineCount_ = 0;  ///< live routines it owns
    uint32_t invokeCount_ = 0;   ///< pending delayed calls it owns
};
