#pragma once
// The second record of how far the database has come: the store's id and the number of its last commit,
// kept in prefs.db-seq beside the database and updated after every commit. A start that finds the database
// behind this record (a damaged or foreign WAL, a replaced or emptied file) knows that acknowledged commits
// were lost, instead of rolling back silently.
//
// The file holds two copies, written in turn, each with its own checksum: a write torn by a power cut
// spoils at most the copy being written, and the other one still tells the previous commit. It is read and
// written through the same SQLite VFS as the database, so a test VFS sees these writes too.
#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <string>

struct CommitMark {
    std::array<uint8_t, 16> storeId{};  ///< random, made when the database is
    uint64_t sequence = 0;              ///< commits made so far
    bool operator==(const CommitMark&) const = default;
};

class CommitRecord {
  public:
    enum class State { Missing, Ok, Unreadable, Damaged };

    CommitRecord(sqlite3_vfs* vfs, std::string path);
    ~CommitRecord();
    CommitRecord(const CommitRecord&) = delete;
    CommitRecord& operator=(const CommitRecord&) = delete;

    /// The newest sound copy into `mark`; `error` tells why when the state is Unreadable or Damaged.
    State Read(CommitMark& mark, std::string& error);
    /// Writes `mark` over the older copy, and with `sync` waits until it is on disk. Empty on success.
    /// The record only witnesses commits: one that lags after a power cut raises no false alarm, so the
    /// per-frame update skips the wait and the disk sees one sync per frame, the database's.
    std::string Write(const CommitMark& mark, bool sync = true);
    /// Writes `mark` into both copies: for a mark that is not newer than what the file holds.
    std::string Rewrite(const CommitMark& mark);
    /// Closes the file (before it is moved aside).
    void Close();
    const std::string& Path() const { return path; }

  private:
    std::string OpenFile(int flags);
    sqlite3_vfs* vfs;
    std::string path;
    sqlite3_file* file = nullptr;            ///< open while the store writes
    std::array<uint8_t, 2> slotStale{1, 1};  ///< a copy that holds no sound mark yet
};
