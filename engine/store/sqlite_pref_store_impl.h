#pragma once
// Inside of SqlitePrefStore, shared by its two source files: opening and recovery
// (sqlite_pref_store_open.cpp) and reading and writing (sqlite_pref_store.cpp).
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/store/pref_seal.h"
#include "engine/store/sqlite_pref_store.h"
#include "engine/store/sqlite_statement.h"
#include "engine/store/store_files.h"

struct SqlitePrefStore::Impl {
    std::string dataDir;
    std::string dbPath;
    std::string keyPath;
    SealKey key;
    sqlite3* db = nullptr;
    int lastError = SQLITE_OK;  ///< of the last SQLite call during opening that failed
    SqliteStatement select, upsert, quarantine, exists, deleteAll, begin, commit, rollback;

    ~Impl() { CloseDatabase(); }
    std::string Error() const { return db ? sqlite3_errmsg(db) : "no database"; }

    // Opening (sqlite_pref_store_open.cpp).
    bool Start();
    std::string OpenConnection();
    std::string Inspect(const KeyFileRead& keyFile);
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
    bool MoveDatabaseAside(const std::string& problem, KeyFileRead& keyFile);
    bool SettleKey(const KeyFileRead& keyFile);

    // Reading and writing (sqlite_pref_store.cpp).
    std::optional<int> Get(std::string_view name, PrefType wanted);
    void Set(std::string_view name, PrefType type, std::span<const uint8_t> plain);
};
