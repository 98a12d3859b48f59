#pragma once
// Owns every running routine. Records live in a slot array with generations, so a stale
// RoutineHandle is a no-op. A routine stopped while it is running is destroyed once it suspends.
#include <cstdint>
#include <vector>

#include "engine/core/object_handle.h"
#include "engine/routine/routine.h"

class Component;

class RoutineScheduler {
  public:
    static RoutineHandle Start(Component* owner, Routine routine);
    static void Stop(RoutineHandle handle);
    static void StopAllFor(Component* owner);
    static bool IsRunning(RoutineHandle handle);
    /// Step 4 of the frame: NextFrame and Seconds waits that began in an earlier frame.
    static void ResumeFrameWaits();
    /// Step 8: EndOfFrame waits that began before this pass.
    static void ResumeEndOfFrame();
    static std::size_t RunningCount() { return running_; }
    static void Reset();
    /// Hands free slots out from the lowest index again. Resume order is slot order, so a scene that
    /// starts with this runs its routines in the same order whatever the scenes before it left behind
    /// (a replayed battle matches its recording).
    static void ReuseLowestSlotsFirst();

  private:
    struct Record {
        Routine::Handle coroutine;
        Component* owner = nullptr;
        ObjectHandle ownerObject;
        uint32_t generation = 0;
        uint64_t waitFrame = 0;  ///< World::FramesBegun() when the current wait began
        uint64_t waitStamp = 0;  ///< end-of-frame pass counter when the current wait began
        double remaining = 0;
        bool live = false;
        bool running = false;
        bool stopRequested = false;
    };
    static void Resume(uint32_t index);
    static void Release(uint32_t index);
    static void Settle(uint32_t index);

    static constexpr std::size_t kFirstRecords = 1024;
    static inline std::vector<Record> records_;
    static inline std::vector<uint32_t> free_;
    static inline std::size_t running_ = 0;
    static inline uint64_t endOfFramePass_ = 0;
};
