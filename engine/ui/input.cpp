#include "engine/ui/input.h"

#include "engine/ui/event_system.h"

namespace {
struct State {
    std::vector<RawPointerEvent> pending;
    bool primaryDown = false;
    bool primaryHeld = false;
    Vector2 primaryPosition;
    bool backPending = false;
    bool backThisFrame = false;
};
State& S() {
    static State state;
    return state;
}
constexpr int kPrimaryPointer = 0;
}  // namespace

namespace Input {

void Push(const RawPointerEvent& e) {
    // Whoever feeds events gets them dispatched: the hook is installed on first use.
    EventSystem::Install();
    S().pending.push_back(e);
}

std::vector<RawPointerEvent>& Pending() {
    return S().pending;
}

bool PrimaryDownThisFrame() {
    return S().primaryDown;
}
Vector2 PrimaryPosition() {
    return S().primaryPosition;
}
bool PrimaryHeld() {
    return S().primaryHeld;
}
bool BackPressedThisFrame() {
    return S().backThisFrame;
}

void PushBack() {
    EventSystem::Install();
    S().backPending = true;
}

void BeginFrame() {
    State& s = S();
    s.primaryDown = false;
    s.backThisFrame = s.backPending;
    s.backPending = false;
    for (const RawPointerEvent& e : s.pending) {
        if (e.pointerId != kPrimaryPointer) continue;
        s.primaryPosition = e.position;
        if (e.phase == PointerPhase::Down) {
            s.primaryDown = true;
            s.primaryHeld = true;
        } else if (e.phase == PointerPhase::Up) {
            s.primaryHeld = false;
        }
    }
}

void Reset() {
    State& s = S();
    s.pending.clear();
    s.primaryDown = s.primaryHeld = s.backPending = s.backThisFrame = false;
    s.primaryPosition = {};
}

}  // namespace Input
