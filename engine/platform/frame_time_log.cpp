/*
 * Keeps two parallel lists of milliseconds, grown together by Add, summarises the first on a
 * sorted copy and writes both in recording order.
 */
#include "engine/platform/frame_time_log.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

FrameTimeLog::FrameTimeLog(std::size_t expectedFrames) {
    millis_.reserve(expectedFrames);
    workMillis_.reserve(expectedFrames);
}

FrameTimeLog::Summary FrameTimeLog::Summarise(double thresholdMs) const {
    Summary s;
    s.frames = millis_.size();
    // An empty log returns the zeroed summary, since back() below needs an element.
    if (millis_.empty()) return s;
    std::vector<double> sorted = millis_;
    std::sort(sorted.begin(), sorted.end());
    s.worstMs = sorted.back();
    // Nearest rank, counted from 1: 150 frames give 148.5, rounded up to 149, so index 148 is
    // read.
    const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(sorted.size())));
    s.p99Ms = sorted[std::max<std::size_t>(rank, 1) - 1];
    // upper_bound skips values equal to the threshold, so exactly 20.0 against 20 isn't counted.
    s.over =
        static_cast<std::size_t>(sorted.end() - std::upper_bound(sorted.begin(), sorted.end(), thresholdMs));
    return s;
}

bool FrameTimeLog::Write(const std::string& path, std::string& error) const {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = true;
    for (std::size_t i = 0; i < millis_.size(); ++i)
        ok = std::fprintf(f, "%.3f %.3f\n", millis_[i], workMillis_[i]) > 0 && ok;
    // Buffered output may reach the disk only here, so a failed close also counts as a failed
    // write.
    if (std::fclose(f) != 0) ok = false;
    if (!ok) error = "write failed";
    return ok;
}
