#include "engine/platform/frame_pacer.h"

#include <algorithm>

FramePacer::FramePacer(Clock clock) : clock_(std::move(clock)) {
    Restart();
}

void FramePacer::Restart() {
    deadline_ = clock_.now();
}

void FramePacer::Wait(double framesPerSecond) {
    if (framesPerSecond <= 0) return;
    const double frequency = static_cast<double>(clock_.frequency);
    const auto period = static_cast<uint64_t>(frequency / framesPerSecond);
    uint64_t now = clock_.now();
    deadline_ += period;
    if (now > deadline_ + period) deadline_ = now;  // fell behind (a long frame): start afresh
    // Sleep while the remaining time exceeds what a sleep may overshoot by.
    for (;;) {
        if (now >= deadline_) return;
        const double remaining = static_cast<double>(deadline_ - now) / frequency;
        const double ask = remaining - lateness_ - kSpinLimit;
        if (ask <= 0) break;
        clock_.sleep(ask);
        slept_ += ask;
        const uint64_t woke = clock_.now();
        const double took = static_cast<double>(woke - now) / frequency;
        // The lateness estimate jumps up at once and eases down slowly, so one quiet moment does not
        // make the next late wake-up miss the deadline.
        const double late = std::max(0.0, took - ask);
        lateness_ = late > lateness_ ? late : lateness_ * 0.95 + late * 0.05;
        lateness_ = std::clamp(lateness_, 0.00005, kMaxLateness);
        now = woke;
    }
    const uint64_t spinStart = now;
    while (now < deadline_) now = clock_.now();
    spun_ += static_cast<double>(now - spinStart) / frequency;
}
