#pragma once
// Member calls scheduled after a delay in scaled time (Invoke). Several pending calls of the same
// method may coexist; deactivating or destroying the owner cancels them.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"

class DelayedCalls {
  public:
    static void Schedule(Component* owner, Component::Method method, float delay);
    static void Cancel(Component* owner, Component::Method method);
    static void CancelAllFor(Component* owner);
    /// `method` null: any pending call of the owner.
    static bool IsPending(const Component* owner, Component::Method method);
    /// Step 4 of the frame, after routines: runs the calls that are due.
    static void Step();
    static std::size_t PendingCount() { return pending_; }
    static void Reset();
    /// Hands free slots out from the lowest index again (calls fall due in slot order; see
    /// RoutineScheduler::ReuseLowestSlotsFirst).
    static void ReuseLowestSlotsFirst();

  private:
    struct Call {
        Component* owner = nullptr;
        ObjectHandle ownerObject;
        Component::Method method = nullptr;
        double remaining = 0;
        uint64_t scheduledFrame = 0;  ///< World::FramesBegun() when scheduled
        bool live = false;
    };
    static void Retire(uint32_t index);

    static constexpr std::size_t kFirstCalls = 512;
    static inline std::vector<Call> calls_;
    static inline std::vector<uint32_t> free_;
    static inline std::size_t pending_ = 0;
};
