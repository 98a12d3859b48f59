/*
 * Keeps a small list of held sources, each with the pointer id given at Down and its latest
 * position. Move and Up look the source up and reuse that id, so a pointer keeps one id from press
 * to release. Calls that return false leave the list and the output untouched.
 */
#include "engine/platform/pointer_tracker.h"

int PointerTracker::Find(int64_t source) const {
    for (std::size_t i = 0; i < held_.size(); ++i)
        if (held_[i].source == source) return static_cast<int>(i);
    return -1;
}

int PointerTracker::FreeFingerId() const {
    // Ends after at most one more try than there are held pointers; with 1 and 3 taken it returns
    // 2.
    for (int id = 1;; ++id) {
        bool taken = false;
        for (const Held& h : held_) taken = taken || h.pointerId == id;
        if (!taken) return id;
    }
}

bool PointerTracker::Down(int64_t source, Vector2 position, RawPointerEvent& out) {
    if (Find(source) >= 0) return false;
    const int id = source == kMouse ? 0 : FreeFingerId();
    held_.push_back({source, id, position});
    out = {PointerPhase::Down, id, position};
    return true;
}

bool PointerTracker::Move(int64_t source, Vector2 position, RawPointerEvent& out) {
    const int i = Find(source);
    if (i < 0) return false;
    held_[i].position = position;
    out = {PointerPhase::Move, held_[i].pointerId, position};
    return true;
}

bool PointerTracker::Up(int64_t source, Vector2 position, RawPointerEvent& out) {
    const int i = Find(source);
    if (i < 0) return false;
    // Filled before the erase, which invalidates this entry.
    out = {PointerPhase::Up, held_[i].pointerId, position};
    held_.erase(held_.begin() + i);
    return true;
}

// Appends to out without clearing it; a later real Up for these sources returns false.
void PointerTracker::ReleaseAll(std::vector<RawPointerEvent>& out) {
    for (const Held& h : held_) out.push_back({PointerPhase::Up, h.pointerId, h.position});
    held_.clear();
}
