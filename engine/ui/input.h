#pragma once
// Polled pointer input and the queue the platform fills. The platform pushes raw pointer events
// (already converted to bottom-left-origin screen pixels) before each frame; the event system
// dispatches them in the frame's input step. Tests and the autopilot push synthetic events here.
#include <vector>

#include "engine/core/math.h"

enum class PointerPhase { Down, Move, Up };

struct RawPointerEvent {
    PointerPhase phase = PointerPhase::Down;
    int pointerId = 0;
    Vector2 position;
};

/// Sees every event the input step takes, in the order it takes them (a battle recording).
class InputObserver {
  public:
    virtual ~InputObserver() = default;
    virtual void OnPointer(const RawPointerEvent& e) = 0;
    virtual void OnBack() = 0;
};

namespace Input {
/// Queues a live event (platform, autopilot, tests); dropped while scripted.
void Push(const RawPointerEvent& e);
/// The events of this frame, taken by the event system in the input step.
std::vector<RawPointerEvent>& Pending();
/// The primary pointer went down in this frame.
bool PrimaryDownThisFrame();
/// The primary pointer's current screen position, and whether it is held.
Vector2 PrimaryPosition();
bool PrimaryHeld();
/// Back button (Escape on desktop) pressed this frame.
bool BackPressedThisFrame();
void PushBack();
/// While scripted (a replay), live pushes are dropped and only the script's events arrive.
void SetScripted(bool scripted);
bool IsScripted();
void PushScripted(const RawPointerEvent& e);
void PushBackScripted();
/// The observer of the input step, or null; not owned.
void SetObserver(InputObserver* observer);
/// Called by the event system at the start of each input step.
void BeginFrame();
void Reset();
}  // namespace Input
