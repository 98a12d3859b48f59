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

namespace Input {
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
/// Called by the event system at the start of each input step.
void BeginFrame();
void Reset();
}  // namespace Input
