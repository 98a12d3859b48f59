#pragma once
// The preference store on disk: one SQLite database, prefs.db, in the data folder (WAL journal,
// synchronous=FULL), one row per key, every value sealed under the per-install key kept in store.key
// beside it (mode 0600).
//
// Writes are kept in memory and committed together by Commit(), which the frame loop calls at the end of
// every frame: one transaction per frame, whatever the number of saves in it. Reads see those writes at
// once. A commit that fails keeps its changes (the memory is the truth) and they go with the next commit
// after the next change; Health() says Behind meanwhile. Every commit also advances a commit number kept
// in the database and in a second record beside it (prefs.db-seq), so a start notices lost commits.
//
// Nothing here throws or crashes on bad data:
//  - a value that fails authentication, has the wrong length or is read as the other type gives the
//    caller's default and one log line naming the key; a copy of the row goes into the quarantine table
//    first, and a damaged row is copied there before any write replaces it;
//  - only proven damage moves a database aside (prefs.db.damaged-<time>, with its WAL, SHM and commit
//    record files and a copy of its key file): a failed integrity check, a foreign layout, saved values that
//    its key does not open, a key file of the wrong size, or no key file at all beside saved values;
//  - any other failure while opening (a full disk, no free file handles, a permission error, a busy file)
//    leaves every file as it is and makes the store Unavailable for this run: reads give defaults, writes
//    stay in memory and nothing is written; the next start tries again. A read that fails later in the
//    run does the same, since the caller's default would otherwise be shown and saved over the real value.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/pref_store.h"

struct SqliteStoreOptions {
    /// Replaces the default dataDir/store.key as the place of the key (created there on first start).
    std::optional<std::string> keyFile;
    /// The SQLite VFS that reaches the files (tests pass a fault-injecting one); null: the default.
    const char* vfs = nullptr;
    /// For tools: open only a store that exists and is sound; never create, move aside or repair.
    bool existingOnly = false;
};

class SqlitePrefStore final : public PrefStore {
  public:
    static constexpr const char* kDatabaseName = "prefs.db";
    static constexpr const char* kKeyFileName = "store.key";
    static constexpr const char* kRecordSuffix = "-seq";

    /// Opens or creates `dataDir`/prefs.db. Always returns a store; see IsOpen().
    static std::unique_ptr<SqlitePrefStore> Open(const std::string& dataDir, SqliteStoreOptions options);
    static std::unique_ptr<SqlitePrefStore> Open(const std::string& dataDir,
                                                 std::optional<std::string> keyFile = std::nullopt);
    /// Open(), tried again while the store cannot be opened (a passing fault: a full disk, an I/O error,
    /// no free file handles), `attempts` times in all, `pause` apart: about a second by default.
    static constexpr int kOpenAttempts = 5;
    static constexpr int kOpenPauseMs = 250;
    static std::unique_ptr<SqlitePrefStore> OpenRetrying(const std::string& dataDir,
                                                         const SqliteStoreOptions& options,
                                                         int attempts = kOpenAttempts,
                                                         int pauseMs = kOpenPauseMs);
    /// Commits what is still pending.
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    /// False when no database could be used; the reason is in the log and in Problem().
    bool IsOpen() const;
    const std::string& Problem() const;
    const std::string& DatabasePath() const;
    const std::string& KeyFilePath() const;

    int GetInt(std::string_view key, int defaultValue) override;
    void SetInt(std::string_view key, int value) override;
    bool GetBool(std::string_view key, bool defaultValue) override;
    void SetBool(std::string_view key, bool value) override;
    bool HasKey(std::string_view key) override;
    void DeleteAll() override;
    void Commit() override;
    PrefStoreHealth Health() const override;

    struct StoredValue {
        std::string key;
        bool isBool = false;
        int value = 0;
        bool readable = true;  ///< false: the row is damaged (and logged)
    };
    /// Every saved key in key order, pending writes included.
    std::vector<StoredValue> AllValues();

  private:
    struct Impl;
    explicit SqlitePrefStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};
