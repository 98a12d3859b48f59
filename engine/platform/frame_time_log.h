#pragma once
// Each frame's wall duration in a windowed run, for judging steadiness: kept in memory while the game
// runs (no disk work inside a frame) and written as one line per frame when the run ends.
#include <string>
#include <vector>

class FrameTimeLog {
  public:
    struct Summary {
        std::size_t frames = 0;
        double worstMs = 0;
        double p99Ms = 0;      ///< the duration 99 % of frames stay at or under (nearest rank)
        std::size_t over = 0;  ///< frames longer than the threshold given to Summarise
    };

    /// Room for this many frames without allocating while the game runs.
    explicit FrameTimeLog(std::size_t expectedFrames = 60 * 60);

    /// One frame: its whole wall duration and the part spent running and drawing it (the rest was the
    /// wait for its deadline).
    void Add(double seconds, double workSeconds) {
        millis_.push_back(seconds * 1000.0);
        workMillis_.push_back(workSeconds * 1000.0);
    }
    const std::vector<double>& millis() const { return millis_; }

    Summary Summarise(double thresholdMs) const;
    /// Writes each frame's duration and work in milliseconds, one frame a line; false (with `error` set) when
    /// the file cannot be written.
    bool Write(const std::string& path, std::string& error) const;

  private:
    std::vector<double> millis_, workMillis_;
};
