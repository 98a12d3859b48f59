/*
 * Queues pointer and back events and derives the polled state from them. Push and PushBack drop
 * their event while scripted, and otherwise pass it to the scripted variants, which do the
 * queuing. BeginFrame must run before the event system takes the queue, because it reads the
 * pending events without removing them.
 */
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
    bool scripted = false;
    InputObserver* observer = nullptr;
};
State& S() {
    static State state;
    return state;
}
constexpr int kPrimaryPointer = 0;
}  // namespace

namespace Input {

void PushScripted(const RawPointerEvent& e) {
    // Whoever feeds events gets them dispatched: the hook is installed on first use.
    EventSystem::Install();
    S().pending.push_back(e);
}

void Push(const RawPointerEvent& e) {
    if (!S().scripted) PushScripted(e);
}

void SetScripted(bool scripted) {
    S().scripted = scripted;
}
bool IsScripted() {
    return S().scripted;
}
void SetObserver(InputObserver* observer) {
    S().observer = observer;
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

// Held as a flag, so several presses before one frame count as one.
void PushBackScripted() {
    EventSystem::Install();
    S().backPending = true;
}

void PushBack() {
    if (!S().scripted) PushBackScripted();
}

// Down and back states last one frame; held and position carry over until an event changes them.
void BeginFrame() {
    State& s = S();
    s.primaryDown = false;
    s.backThisFrame = s.backPending;
    s.backPending = false;
    if (s.observer) {
        if (s.backThisFrame) s.observer->OnBack();
        // The observer sees the events before any handler runs.
        for (const RawPointerEvent& e : s.pending) s.observer->OnPointer(e);
    }
    for (const RawPointerEvent& e : s.pending) {
        if (e.pointerId != kPrimaryPointer) continue;
        s.primaryPosition = e.position;
        // A tap that starts and ends within one frame leaves primaryDown true and primaryHeld
        // false.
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
    s.scripted = false;
    s.observer = nullptr;
}

}  // namespace Input
