#pragma once
// Inside of SqlitePrefStore, shared by its source files: opening and recovery (sqlite_pref_store_open.cpp),
// the commit numbers (sqlite_pref_store_mark.cpp) and reading and writing (sqlite_pref_store.cpp).
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/store/commit_record.h"
#include "engine/store/pref_seal.h"
#include "engine/store/sqlite_pref_store.h"
#include "engine/store/sqlite_statement.h"
#include "engine/store/store_files.h"

struct SqlitePrefStore::Impl {
    /// A write made since the last commit.
    struct Pending {
        PrefType type = PrefType::Int;
        std::array<uint8_t, 4> plain{};
        size_t size = 0;
    };
    /// What an inspection of an existing database found.
    enum class Verdict { Sound, Damaged, Unavailable };

    std::string dataDir;
    std::string dbPath;
    std::string keyPath;
    bool keyConfigured = false;  ///< the key file was named by the settings, not kept beside the database
    bool existingOnly = false;
    std::string vfsName;  ///< empty: the default VFS
    sqlite3_vfs* vfs = nullptr;
    SealKey key;
    sqlite3* db = nullptr;
    int lastError = SQLITE_OK;  ///< of the last SQLite call during opening that failed
    std::string problem;        ///< why the store is unavailable
    SqliteStatement select, upsert, quarantine, exists, deleteAll, begin, commit, rollback, writeMark, all;

    // Writes not yet committed; they are what reads see.
    bool eraseAll = false;
    std::map<std::string, Pending, std::less<>> writes;
    bool changedSinceAttempt = false;  ///< a failed commit is retried only after the next change
    bool behind = false;
    bool loggedUnsaved = false;

    CommitMark mark;  ///< of the last commit
    std::unique_ptr<CommitRecord> record;

    ~Impl() { CloseDatabase(); }
    std::string Error() const { return db ? sqlite3_errmsg(db) : "no database"; }
    const char* VfsName() const { return vfsName.empty() ? nullptr : vfsName.c_str(); }
    /// Nothing when the file layer did not answer.
    std::optional<bool> Exists(const std::string& path) const;

    // Opening (sqlite_pref_store_open.cpp).
    bool Start();
    /// Empty when none of the store's files is a link or other than a plain file; else which one is.
    std::string CheckOwnFiles() const;
    bool Unavailable(const std::string& why);
    std::string OpenConnection();
    Verdict Inspect(const KeyFileRead& keyFile, std::string& finding, std::optional<CommitMark>& dbMark);
    std::string Configure();
    void CloseDatabase();
    /// Runs a query of at most one row, binding `param` to ?1 if it has one. Returns SQLITE_ROW, SQLITE_DONE
    /// or the error, which is also kept in lastError.
    int QueryRow(const char* sql, std::string_view param = {},
                 const std::function<void(const SqliteRun&)>& read = {});
    // Nothing when the database did not answer.
    std::optional<bool> TableExists(const char* table);
    std::optional<bool> HasSavedData();
    std::optional<bool> KeyFits(const SealKey& candidate);
    bool WriteKeyCheck();
    bool MoveDatabaseAside(const std::string& finding, KeyFileRead& keyFile);
    bool SettleKey(const KeyFileRead& keyFile);

    // Commit numbers (sqlite_pref_store_mark.cpp).
    /// The database's own mark: nothing when it has none; unanswered (false) when it cannot be read.
    bool ReadDatabaseMark(const SealKey& withKey, std::optional<CommitMark>& out);
    /// Compares the database's mark with the record beside it and says so when commits were lost.
    void CheckAgainstRecord(const std::optional<CommitMark>& dbMark,
                            const std::optional<CommitMark>& recorded);
    void KeepRollbackEvidence(const std::string& finding);
    std::string WriteMarkRow(const CommitMark& next);

    // Reading and writing (sqlite_pref_store.cpp).
    std::optional<int> Get(std::string_view name, PrefType wanted);
    void Set(std::string_view name, PrefType type, std::span<const uint8_t> plain);
    bool CommitNow();
    std::string WriteBatch(CommitMark& next);
    std::string PendingNames() const;
};
