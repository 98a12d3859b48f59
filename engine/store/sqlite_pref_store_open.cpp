// Opening the SQLite preference store, and what happens when its files are not what they should be.
//
// Order matters here. An existing database is inspected before anything may write to it (no checkpoint on
// close either), so a damaged file is moved aside exactly as it was found. Only then is the key settled:
// a new key is made only when no saved value needs the old one.
#include <array>
#include <cstdio>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/data_dir.h"
#include "engine/store/sqlite_pref_store_impl.h"

namespace {
constexpr const char* kSchema = R"sql(
BEGIN IMMEDIATE;
CREATE TABLE IF NOT EXISTS prefs(
    key TEXT PRIMARY KEY NOT NULL,
    type INTEGER NOT NULL,
    nonce BLOB NOT NULL,
    sealed BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS quarantine(
    id INTEGER PRIMARY KEY,
    key TEXT NOT NULL,
    type INTEGER,
    nonce BLOB,
    sealed BLOB,
    reason TEXT NOT NULL,
    at TEXT NOT NULL,
    UNIQUE(key, type, nonce, sealed));
CREATE TABLE IF NOT EXISTS meta(
    name TEXT PRIMARY KEY NOT NULL,
    nonce BLOB NOT NULL,
    sealed BLOB NOT NULL);
PRAGMA user_version = 1;
COMMIT;
)sql";

// The columns each table must have; a file whose tables lack them is not ours to write into.
constexpr std::array<std::array<const char*, 2>, 3> kLayout = {{
    {"prefs", "SELECT key, type, nonce, sealed FROM prefs LIMIT 0"},
    {"quarantine", "SELECT key, type, nonce, sealed, reason, at FROM quarantine LIMIT 0"},
    {"meta", "SELECT name, nonce, sealed FROM meta LIMIT 0"},
}};

// A row of meta sealed under the store's key: at open it tells whether the key file fits the database.
constexpr std::string_view kKeyCheckName = "key_check";
constexpr std::array<uint8_t, 16> kKeyCheckPlain = {'t', 'u', 'r', 'r', 'e', 't', '-', 'a',
                                                    'r', 'e', 'n', 'a', '-', 'k', 'e', 'y'};

// Another connection holds the file, or memory ran out: no reason to doubt the file itself.
bool IsTransient(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM ||
           primary == SQLITE_INTERRUPT;
}

const char* Describe(KeyFileState state) {
    switch (state) {
        case KeyFileState::Ok:
            return "present";
        case KeyFileState::Missing:
            return "missing";
        case KeyFileState::WrongSize:
            return "of the wrong size";
        case KeyFileState::Unreadable:
            return "unreadable";
    }
    return "unusable";
}

// SQLite's integrity report runs over several lines; the log takes one.
std::string OneLine(std::string_view report) {
    constexpr size_t kLimit = 200;
    std::string line;
    for (char c : report.substr(0, kLimit)) {
        if (c == '\n') {
            line += "; ";
        } else {
            line += c;
        }
    }
    if (report.size() > kLimit) line += "...";
    return line.empty() ? "no answer" : line;
}

std::string DescribeKeyFile(const std::string& path, const KeyFileRead& keyFile) {
    std::string text = "key file " + path + " is " + Describe(keyFile.state);
    if (keyFile.state != KeyFileState::Missing && !keyFile.detail.empty())
        text += " (" + keyFile.detail + ")";
    return text;
}
}  // namespace

bool SqlitePrefStore::Impl::Start() {
    KeyFileRead keyFile = ReadKeyFile(keyPath);
    std::string problem;
    if (FileExists(dbPath)) {
        problem = OpenConnection();
        if (problem.empty()) problem = Inspect(keyFile);
        if (!problem.empty() && IsTransient(lastError)) {
            // Busy or locked by another program: nothing is wrong with the file, so it stays where it is.
            Log("Preference store: {} {}; left it as it is, so saved data is not available this run", dbPath,
                problem);
            CloseDatabase();
            return false;
        }
    } else if (FileExists(dbPath + "-wal")) {
        problem = "is missing but its WAL file is there";  // a fresh database would silently drop it
    }
    if (!problem.empty() && !MoveDatabaseAside(problem, keyFile)) return false;
    if (!SettleKey(keyFile)) return false;

    if (!db) problem = OpenConnection();
    if (problem.empty()) problem = Configure();
    if (!problem.empty()) {
        Log("Preference store: {} {}; saved data is not available this run", dbPath, problem);
        CloseDatabase();
        return false;
    }
    return KeyFits(key).value_or(false) || WriteKeyCheck();
}

std::string SqlitePrefStore::Impl::OpenConnection() {
    CloseDatabase();
    lastError = sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (lastError != SQLITE_OK)
        return std::string("cannot be opened: ") + (db ? sqlite3_errmsg(db) : sqlite3_errstr(lastError));
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);  // until Configure()
    return {};
}

// A look that writes nothing: is the file a sound database of ours, and does the key open its values?
std::string SqlitePrefStore::Impl::Inspect(const KeyFileRead& keyFile) {
    const auto unanswered = [&](const char* what) {
        return (IsTransient(lastError) ? std::string("is in use") : std::string(what)) + ": " + Error();
    };
    std::string verdict;
    if (QueryRow("PRAGMA integrity_check", {}, [&](const SqliteRun& row) { verdict = row.ColumnText(0); }) !=
        SQLITE_ROW)
        return unanswered("cannot be read");
    if (verdict != "ok") return "fails its integrity check: " + OneLine(verdict);
    for (const auto& [table, probe] : kLayout) {
        const std::optional<bool> exists = TableExists(table);
        if (!exists) return unanswered("cannot be read");
        if (*exists && QueryRow(probe) != SQLITE_DONE) return unanswered("has an unexpected layout");
    }
    const std::optional<bool> saved = HasSavedData();
    if (!saved) return unanswered("cannot be read");
    if (!*saved) return {};
    if (keyFile.state != KeyFileState::Ok)
        return "holds saved values but its " + DescribeKeyFile(keyPath, keyFile);
    const std::optional<bool> fits = KeyFits(*keyFile.key);
    if (!fits) return unanswered("cannot be read");
    if (!*fits) return "holds saved values that its key file " + keyPath + " does not open";
    return {};
}

// Makes an inspected (or new) file ready for use: WAL journal, full sync, tables, statements.
std::string SqlitePrefStore::Impl::Configure() {
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    {
        SqliteStatement journal;
        if (!journal.Prepare(db, "PRAGMA journal_mode = WAL")) return "cannot be read: " + Error();
        SqliteRun run(journal);
        if (run.Step() != SQLITE_ROW) return "cannot switch to a WAL journal: " + Error();
        if (run.ColumnText(0) != "wal")
            Log("Preference store: {} keeps journal mode {} (WAL is not available here)", dbPath,
                run.ColumnText(0));
    }
    if (sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK)
        return "cannot be configured: " + Error();
    if (sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::string error = Error();
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return "cannot be set up: " + error;
    }
    const bool prepared =
        select.Prepare(db, "SELECT type, nonce, sealed FROM prefs WHERE key = ?1") &&
        upsert.Prepare(db,
                       "INSERT INTO prefs(key, type, nonce, sealed) VALUES(?1, ?2, ?3, ?4) "
                       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, nonce = excluded.nonce, "
                       "sealed = excluded.sealed") &&
        quarantine.Prepare(db,
                           "INSERT OR IGNORE INTO quarantine(key, type, nonce, sealed, reason, at) "
                           "SELECT key, type, nonce, sealed, ?2, strftime('%Y-%m-%dT%H:%M:%fZ', 'now') "
                           "FROM prefs WHERE key = ?1") &&
        exists.Prepare(db, "SELECT 1 FROM prefs WHERE key = ?1") &&
        deleteAll.Prepare(db, "DELETE FROM prefs") && begin.Prepare(db, "BEGIN IMMEDIATE") &&
        commit.Prepare(db, "COMMIT") && rollback.Prepare(db, "ROLLBACK");
    if (!prepared) return "cannot prepare its statements: " + Error();
    return {};
}

void SqlitePrefStore::Impl::CloseDatabase() {
    for (SqliteStatement* statement :
         {&select, &upsert, &quarantine, &exists, &deleteAll, &begin, &commit, &rollback})
        statement->Finalize();
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

int SqlitePrefStore::Impl::QueryRow(const char* sql, std::string_view param,
                                    const std::function<void(const SqliteRun&)>& read) {
    SqliteStatement statement;
    if (!statement.Prepare(db, sql)) return lastError = sqlite3_extended_errcode(db);
    SqliteRun run(statement);
    if (sqlite3_bind_parameter_count(statement.Get()) > 0) run.Text(1, param);
    const int rc = run.Step();
    if (rc == SQLITE_ROW && read) read(run);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) lastError = rc;
    return rc;
}

std::optional<bool> SqlitePrefStore::Impl::TableExists(const char* table) {
    const int rc = QueryRow("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1", table);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) return rc == SQLITE_ROW;
    return std::nullopt;
}

std::optional<bool> SqlitePrefStore::Impl::HasSavedData() {
    constexpr std::array<std::array<const char*, 2>, 2> kQueries = {{
        {"prefs", "SELECT EXISTS(SELECT 1 FROM prefs)"},
        {"quarantine", "SELECT EXISTS(SELECT 1 FROM quarantine)"},
    }};
    for (const auto& [table, sql] : kQueries) {
        const std::optional<bool> exists = TableExists(table);
        if (!exists) return std::nullopt;
        if (!*exists) continue;
        bool any = false;
        if (QueryRow(sql, {}, [&](const SqliteRun& row) { any = sqlite3_column_int(row.Get(), 0) != 0; }) !=
            SQLITE_ROW)
            return std::nullopt;
        if (any) return true;
    }
    return false;
}

std::optional<bool> SqlitePrefStore::Impl::KeyFits(const SealKey& candidate) {
    const std::optional<bool> hasMeta = TableExists("meta");
    if (!hasMeta || !*hasMeta) return hasMeta;
    bool fits = false;
    const int rc =
        QueryRow("SELECT nonce, sealed FROM meta WHERE name = ?1", kKeyCheckName, [&](const SqliteRun& row) {
            std::array<uint8_t, kKeyCheckPlain.size()> plain{};
            fits = OpenPrefValue(candidate, PrefType::KeyCheck, kKeyCheckName, row.ColumnBlob(0),
                                 row.ColumnBlob(1), plain) &&
                   plain == kKeyCheckPlain;
        });
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) return fits;
    return std::nullopt;
}

bool SqlitePrefStore::Impl::WriteKeyCheck() {
    const SealedValue check = SealPrefValue(key, PrefType::KeyCheck, kKeyCheckName, kKeyCheckPlain);
    SqliteStatement write;
    if (write.Prepare(db, "INSERT OR REPLACE INTO meta(name, nonce, sealed) VALUES(?1, ?2, ?3)")) {
        SqliteRun run(write);
        if (run.Text(1, kKeyCheckName).Blob(2, check.nonce).Blob(3, check.sealed).Step() == SQLITE_DONE)
            return true;
    }
    Log("Preference store: cannot write to {}: {}; saved data is not available this run", dbPath, Error());
    CloseDatabase();
    return false;
}

// Moves the database with its WAL and SHM files out of the way under one fresh suffix, and keeps the key
// file with it: a working key is copied, an unusable one is moved, so that a new one can take its place.
bool SqlitePrefStore::Impl::MoveDatabaseAside(const std::string& problem, KeyFileRead& keyFile) {
    CloseDatabase();
    constexpr std::array<const char*, 4> kParts = {"", "-wal", "-shm", "-journal"};
    const std::string keyBeside = dataDir + "/" + kKeyFileName;
    std::vector<std::string> names = {keyBeside};
    for (const char* part : kParts) names.push_back(dbPath + part);
    const std::string suffix = FreeDamagedSuffix(names);
    const std::string aside = dbPath + suffix;
    const auto fail = [&](const std::string& what) {
        Log("Preference store: {} {}; {}, so saved data is not available this run", dbPath, problem, what);
        return false;
    };
    for (const char* part : kParts) {
        const std::string from = dbPath + part;
        // A fresh database must never pick up the old one's journal, so each move has to succeed.
        if (FileExists(from) && std::rename(from.c_str(), (aside + part).c_str()) != 0)
            return fail("it could not be moved aside to " + aside + part);
    }
    std::string keyNote = "no key file to keep";
    const std::string keyAside = keyBeside + suffix;
    if (keyFile.state == KeyFileState::Ok) {
        const std::string error = CopyFilePrivately(keyPath, keyAside);
        keyNote = error.empty() ? "key file copied to " + keyAside : "key file not copied: " + error;
    } else if (keyFile.state != KeyFileState::Missing) {
        if (std::rename(keyPath.c_str(), keyAside.c_str()) != 0)
            return fail("its key file could not be moved to " + keyAside);
        keyFile = {};  // gone from its place: a new key will be made
        keyNote = "key file moved to " + keyAside;
    }
    SyncParentFolder(dbPath);
    Log("Preference store: {} {}; moved it aside to {} ({}) and started a fresh store", dbPath, problem,
        aside, keyNote);
    return true;
}

// Takes the key that was read, or makes a new one. An unusable key file that no saved value needs is moved
// aside, never overwritten.
bool SqlitePrefStore::Impl::SettleKey(const KeyFileRead& keyFile) {
    if (keyFile.state == KeyFileState::Ok) {
        key = *keyFile.key;
        return true;
    }
    if (keyFile.state != KeyFileState::Missing) {
        const std::string aside = keyPath + FreeDamagedSuffix(std::array{keyPath});
        if (std::rename(keyPath.c_str(), aside.c_str()) != 0) {
            Log("Preference store: {} and cannot be moved aside; saved data is not available this run",
                DescribeKeyFile(keyPath, keyFile));
            CloseDatabase();
            return false;
        }
        Log("Preference store: {}; no saved value needed it; moved it aside to {}",
            DescribeKeyFile(keyPath, keyFile), aside);
    }
    key = SealKey::Generate();
    std::string error = CreatePrivateDirectories(ParentFolder(keyPath));
    if (error.empty()) error = WriteFileAtomically(keyPath, key.Bytes(), 0600);
    if (!error.empty()) {
        Log("Preference store: cannot create key file: {}; saved data is not available this run", error);
        CloseDatabase();
        return false;
    }
    Log("Preference store: created a new key file {}", keyPath);
    return true;
}
