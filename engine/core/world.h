#pragma once
// The world owns every GameObject and runs one frame in the engine's fixed order:
//   1 input hooks, pending Start   2 fixed steps (FixedUpdate, trigger step)   3 Update
//   4 routines and delayed calls    5 tweens    6 LateUpdate    7 render hooks
//   8 end-of-frame routines, deferred destroys, pending scene load
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

class Component;

class World {
  public:
    enum class Hook { Input, Render };

    /// Runs one frame with `unscaledDelta` seconds of real time (clamped to Time::kMaxDeltaTime).
    static void Frame(float unscaledDelta);
    /// Destroys every object (running OnDisable/OnDestroy) and clears every system; for tests and exit.
    static void Reset();

    static GameObject* Get(ObjectHandle handle);
    static bool IsAlive(ObjectHandle handle) { return Get(handle) != nullptr; }
    /// First live object with this name, active or not (for tests and tools).
    static GameObject* Find(std::string_view name);
    static std::vector<GameObject*> Roots();
    static std::size_t ObjectCount() { return liveObjects_; }
    /// Frames begun so far, counting the one in progress. A wait stamped with this value resumes in a
    /// frame with a larger one: a wait begun inside a frame skips the rest of it, while a wait begun
    /// between frames (start-up, tests) counts the very next frame.
    static uint64_t FramesBegun() { return framesBegun_; }

    static int AddHook(Hook hook, std::function<void()> fn);
    static void RemoveHook(int id);

    /// Replaces the host's frame delta: called at the start of every frame with the host's value, its
    /// result is the frame's delta (a replay feeds the recorded ones). Empty restores the host's.
    static void SetDeltaSource(std::function<float(float)> source) { deltaSource_ = std::move(source); }
    /// Scaled time gathered towards the next fixed step; saved and restored so a replayed battle
    /// steps on the same frames as its recording.
    static double FixedAccumulator() { return fixedAccumulator_; }
    /// Fixed steps one frame may run: a frame of the longest delta (0.1 s) at time scale 1 runs six at
    /// most; time beyond the cap is dropped, never owed to later frames.
    static constexpr int kMaxFixedStepsPerFrame = 8;
    static void SetFixedAccumulator(double seconds) { fixedAccumulator_ = seconds; }

    /// While building a scene, new root objects wait inactive; they activate together, in order.
    static void BeginBuild();
    static void EndBuild();

    /// Immediately destroys everything not kept across loads (used by scene loading).
    static void DestroyNonPersistent();
    /// Runs the deferred destroys now.
    static void FlushDestroys();

  private:
    friend class GameObject;
    friend class Component;
    friend void Destroy(GameObject*);
    friend void DontDestroyOnLoad(GameObject*);
    friend GameObject* Instantiate(const Template&, GameObject*, const Configure&);

    struct Slot {
        std::unique_ptr<GameObject> object;
        uint32_t generation = 0;
    };
    struct HookEntry {
        int id;
        Hook hook;
        std::function<void()> fn;
    };

    static GameObject* NewObject(std::string name);
    static void RegisterComponent(Component* c, uint8_t passes);
    static void QueueStart(Component* c);
    static void QueueDestroy(GameObject* o);
    static void FreeTree(GameObject* o, std::vector<GameObject*>& order);
    static void RunStarts();
    static void RunHooks(Hook hook);
    /// One per-frame pass (FixedUpdate, Update, LateUpdate): only the components whose class
    /// overrides that hook, in creation order.
    struct Pass {
        std::vector<Component*> components;
        /// Parallel to components: 1 once Start has run. The pass reads this dense array first, so
        /// the many pooled components that never started cost no memory access of their own.
        std::vector<uint8_t> started;
        std::size_t holes;  ///< destroyed entries not yet compacted away (zero: static storage)
    };
    static constexpr int kPassCount = 3;
    static void CompactPass(Pass& pass, int which);
    static void ForEachStarted(int which, void (Component::*hook)());

    static inline std::vector<Slot> slots_;
    static inline std::vector<uint32_t> freeSlots_;
    static inline std::size_t liveObjects_ = 0;
    static inline Pass passes_[kPassCount];    ///< FixedUpdate, Update, LateUpdate
    static inline int walkingComponents_ = 0;  ///< component passes in progress (no compaction then)
    static inline int flushDepth_ = 0;         ///< FlushDestroys calls in progress
    static inline std::vector<Component*> startQueue_;
    static inline std::vector<GameObject*> destroyQueue_;
    static inline std::vector<GameObject*> destroyBatch_;     ///< kept so its capacity is reused
    static inline std::vector<ObjectHandle> destroyHandles_;  ///< kept so its capacity is reused
    static inline std::vector<GameObject*> freeOrder_;        ///< kept so its capacity is reused
    static inline std::vector<HookEntry> hooks_;
    static inline int nextHookId_ = 1;
    static inline int buildDepth_ = 0;
    static inline std::vector<ObjectHandle> pendingRoots_;
    static inline double fixedAccumulator_ = 0;
    static inline std::function<float(float)> deltaSource_;
    static inline uint64_t framesBegun_ = 0;  ///< never reset, so no stamp from before a Reset can look new
};
