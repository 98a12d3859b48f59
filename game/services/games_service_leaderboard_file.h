#pragma once
// The local games service's records on disk: best score per player on each leaderboard, and
// achievement progress. One JSON file, written whole through a temporary file that is synced and
// renamed over the old one, so a crash leaves either the old records or the new ones.
// A file that cannot be read as records is moved aside, never deleted, and the service starts empty.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

struct GamesServiceRecords {
    /// leaderboard id -> player id -> best score
    std::map<std::string, std::map<std::string, int64_t>> leaderboards;
    /// achievement id -> progress
    std::map<std::string, double> achievements;
};

class LeaderboardFile {
  public:
    /// The largest records file read: a local leaderboard holds a few hundred bytes.
    static constexpr std::size_t kMaxFileBytes = 1u << 20;

    explicit LeaderboardFile(std::string path) : path_(std::move(path)) {}

    /// Reads the records; a missing file is empty, a damaged one is moved aside and read as empty.
    GamesServiceRecords Load();
    /// Writes the records atomically; false (and a log line) when the write failed.
    bool Save(const GamesServiceRecords& records);

    const std::string& path() const { return path_; }
    /// False after a damaged file could not be moved aside, or when a link, a file that is not plain or
    /// one over the cap is in its place: it is then left untouched.
    bool writable() const { return writable_; }

  private:
    void MoveAside(const std::string& reason);

    std::string path_;
    bool writable_ = true;
};
