#pragma once
// Holds a frame rate by sleeping until each frame's deadline. The system's sleep wakes late by a
// varying amount, so the pacer asks for a little less than the remaining time (the lateness it has
// seen, with a floor) and spins only for what is left: a fraction of a millisecond per frame instead of
// the whole wait. Clock and sleep are supplied, so tests run it on fake time.
#include <cstdint>
#include <functional>

class FramePacer {
  public:
    struct Clock {
        std::function<uint64_t()> now;              ///< a steady counter
        uint64_t frequency = 1;                     ///< its ticks per second
        std::function<void(double seconds)> sleep;  ///< sleeps at least about this long
    };
    /// Sleeping is skipped when less than this is left; the rest is spun (seconds).
    static constexpr double kSpinLimit = 0.0002;
    /// How late a sleep may wake that the pacer plans for at first (seconds); it learns the real one.
    static constexpr double kInitialLateness = 0.0003;
    /// The most lateness it plans for: a system whose sleeps wake later than this (a loaded machine)
    /// gets a frame that late now and then rather than a pacer that spins for milliseconds.
    static constexpr double kMaxLateness = 0.0005;

    /// The schedule starts now: the first Wait ends one period from here.
    explicit FramePacer(Clock clock);

    /// Waits for the next frame's deadline at `framesPerSecond` (nothing when it is 0 or less). A frame
    /// that ran more than a whole period late starts the schedule afresh instead of rushing to catch up.
    void Wait(double framesPerSecond);
    /// Starts the schedule again from now (after a pause in which no frames ran, such as a minimised
    /// window).
    void Restart();

    /// Seconds spent spinning and asked to sleep since the start (for measurements).
    double spunSeconds() const { return spun_; }
    double sleptSeconds() const { return slept_; }

  private:
    Clock clock_;
    uint64_t deadline_ = 0;
    double lateness_ = kInitialLateness;  ///< how late sleeps have woken lately (seconds)
    double spun_ = 0, slept_ = 0;
};
