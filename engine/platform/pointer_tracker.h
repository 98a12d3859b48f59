#pragma once
// Turns the platform's presses into the game's pointer events: the mouse is pointer 0, each finger
// gets the smallest free id from 1 for as long as it is down (SDL's finger ids are large and not
// reused predictably). Remembers where held pointers are, so focus loss can end each one with an Up.
#include <cstdint>
#include <vector>

#include "engine/ui/input.h"

class PointerTracker {
  public:
    static constexpr int64_t kMouse = -1;  ///< source id of the mouse

    /// A press of `source`; false when it is already down (the event is dropped).
    bool Down(int64_t source, Vector2 position, RawPointerEvent& out);
    /// A move of a held source; false when it is not down.
    bool Move(int64_t source, Vector2 position, RawPointerEvent& out);
    /// A release of a held source; false when it is not down.
    bool Up(int64_t source, Vector2 position, RawPointerEvent& out);
    /// Ends every held pointer with an Up at its last position (focus lost, touch cancelled).
    void ReleaseAll(std::vector<RawPointerEvent>& out);
    bool IsDown(int64_t source) const { return Find(source) >= 0; }
    std::size_t heldCount() const { return held_.size(); }

  private:
    struct Held {
        int64_t source;
        int pointerId;
        Vector2 position;
    };
    int Find(int64_t source) const;
    int FreeFingerId() const;
    std::vector<Held> held_;
};
