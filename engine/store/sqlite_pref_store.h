#pragma once
// The preference store on disk: one SQLite database, prefs.db, in the data folder (WAL journal,
// synchronous=FULL), one row per key, every value sealed under the per-install key kept in store.key
// beside it (mode 0600). Every write is its own committed transaction before the call returns.
//
// Nothing here throws or crashes on bad data:
//  - a value that fails authentication, has the wrong length or is read as the other type gives the
//    caller's default and one log line naming the key; a copy of the row goes into the quarantine table
//    first, and a damaged row is copied there before any write replaces it;
//  - a database that cannot be opened or fails its integrity check, or one holding saved values whose key
//    file is missing, of the wrong size or does not fit, is moved aside as prefs.db.damaged-<time> (its WAL
//    and SHM files and a copy of its key file alongside) and a fresh store starts;
//  - when even that fails, the store stays closed: reads give defaults, writes are logged and dropped.
#include <memory>
#include <optional>
#include <string>

#include "engine/store/pref_store.h"

class SqlitePrefStore final : public PrefStore {
  public:
    static constexpr const char* kDatabaseName = "prefs.db";
    static constexpr const char* kKeyFileName = "store.key";

    /// Opens or creates `dataDir`/prefs.db. `keyFile` replaces the default `dataDir`/store.key as the place
    /// of the key (created there on first start). Always returns a store; see IsOpen().
    static std::unique_ptr<SqlitePrefStore> Open(const std::string& dataDir,
                                                 std::optional<std::string> keyFile = std::nullopt);
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    /// False when no database could be used; the reason is in the log.
    bool IsOpen() const;
    const std::string& DatabasePath() const;
    const std::string& KeyFilePath() const;

    int GetInt(std::string_view key, int defaultValue) override;
    void SetInt(std::string_view key, int value) override;
    bool GetBool(std::string_view key, bool defaultValue) override;
    void SetBool(std::string_view key, bool value) override;
    bool HasKey(std::string_view key) override;
    void DeleteAll() override;

  private:
    struct Impl;
    explicit SqlitePrefStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};
