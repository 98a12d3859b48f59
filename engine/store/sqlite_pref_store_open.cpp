// Opening the SQLite preference store, and what happens when its files are not what they should be.
//
// Order matters here. An existing database is inspected before anything may write to it (no checkpoint on
// close either), so a damaged file is moved aside, and the evidence of lost commits copied, exactly as it
// was found. Only then is the key settled: a new key is made only when no saved value needs the old one.
//
// Only proven damage moves a file. A call that fails for any other reason (a full disk, no free file
// handles, a permission error, a busy file) says nothing about the file, so the store gives up for this
// run and touches nothing: moving a healthy database aside would show the player a fresh start.
#include <sodium.h>

#include <array>
#include <cstdio>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/safe_file.h"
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

// The answers SQLite gives for a file that is not a sound database; any other error is about the call.
bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// True when an integrity report names an error code that is not about the file's content.
bool ReportsReadFailure(std::string_view report) {
    constexpr std::string_view kMarker = "error code=";
    for (size_t at = report.find(kMarker); at != std::string_view::npos; at = report.find(kMarker, at + 1)) {
        int code = 0;
        for (size_t i = at + kMarker.size(); i < report.size() && report[i] >= '0' && report[i] <= '9'; ++i)
            code = code * 10 + (report[i] - '0');
        if (!IsDamage(code)) return true;
    }
    return false;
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

bool SqlitePrefStore::Impl::Unavailable(const std::string& why) {
    problem = why;
    LogWarning("Preference store: {}; saved data is not available (nothing on disk was changed)", why);
    CloseDatabase();
    if (record) record->Close();
    return false;
}

std::optional<bool> SqlitePrefStore::Impl::Exists(const std::string& path) const {
    int exists = 0;
    if (vfs->xAccess(vfs, path.c_str(), SQLITE_ACCESS_EXISTS, &exists) != SQLITE_OK) return std::nullopt;
    return exists != 0;
}

// The store's own files are plain files in the data folder: a link or a FIFO planted at one of their names
// is never opened (a FIFO would block the start, a link would lead the writes elsewhere).
std::string SqlitePrefStore::Impl::CheckOwnFiles() const {
    std::vector<std::string> paths;
    for (const char* part : {"", "-wal", "-shm", "-journal", kRecordSuffix}) paths.push_back(dbPath + part);
    if (!keyConfigured) paths.push_back(keyPath);
    for (const std::string& path : paths) {
        const FileProblem problem = InspectPath(path);
        if (problem == FileProblem::Link || problem == FileProblem::NotRegular)
            return path + " " + DescribeProblem(problem);
    }
    return {};
}

bool SqlitePrefStore::Impl::Start() {
    if (std::string error = CheckOwnFiles(); !error.empty()) return Unavailable(error);
    record = std::make_unique<CommitRecord>(vfs, dbPath + kRecordSuffix);
    std::optional<CommitMark> recorded;
    {
        CommitMark read;
        std::string error;
        switch (record->Read(read, error)) {
            case CommitRecord::State::Ok:
                recorded = read;
                break;
            case CommitRecord::State::Missing:
                break;
            case CommitRecord::State::Unreadable:
                return Unavailable(error);
            case CommitRecord::State::Damaged:
                LogWarning("Preference store: {}; lost commits cannot be told at this start", error);
                break;
        }
    }
    KeyFileRead keyFile = ReadKeyFile(keyPath, !keyConfigured);
    std::optional<CommitMark> dbMark;
    const std::optional<bool> dbExists = Exists(dbPath);
    const std::optional<bool> walExists = Exists(dbPath + "-wal");
    if (!dbExists || !walExists) return Unavailable("cannot look for " + dbPath);
    if (*dbExists) {
        if (std::string error = OpenConnection(); !error.empty()) return Unavailable(dbPath + " " + error);
        std::string finding;
        switch (Inspect(keyFile, finding, dbMark)) {
            case Verdict::Unavailable:
                return Unavailable(dbPath + " " + finding);
            case Verdict::Damaged:
                if (existingOnly) return Unavailable(dbPath + " " + finding);
                if (!MoveDatabaseAside(finding, keyFile)) return false;
                recorded.reset();
                dbMark.reset();
                break;
            case Verdict::Sound:
                CheckAgainstRecord(dbMark, recorded);
                break;
        }
    } else if (existingOnly) {
        return Unavailable(dbPath + " does not exist");
    } else if (*walExists) {
        // A fresh database would silently drop it.
        if (!MoveDatabaseAside("is missing but its WAL file is there", keyFile)) return false;
        recorded.reset();
    } else if (recorded) {
        if (!MoveDatabaseAside(
                "is missing, but its commit record counts " + std::to_string(recorded->sequence) + " commits",
                keyFile))
            return false;
        recorded.reset();
    }
    if (!SettleKey(keyFile)) return false;

    if (!db)
        if (std::string error = OpenConnection(); !error.empty()) return Unavailable(dbPath + " " + error);
    if (std::string error = Configure(); !error.empty()) return Unavailable(dbPath + " " + error);
    if (!KeyFits(key).value_or(false) && !WriteKeyCheck()) return false;
    if (dbMark) {
        mark = *dbMark;
    } else {
        randombytes_buf(mark.storeId.data(), mark.storeId.size());
        mark.sequence = 0;
        if (std::string error = WriteMarkRow(mark); !error.empty())
            return Unavailable("cannot write to " + dbPath + ": " + error);
    }
    // A record ahead of the database (lost commits, already reported) or of another store is set back.
    const bool setBack =
        recorded && (recorded->storeId != mark.storeId || recorded->sequence >= mark.sequence);
    if (!existingOnly && recorded != mark)
        if (std::string error = setBack ? record->Rewrite(mark) : record->Write(mark); !error.empty())
            LogWarning("Preference store: {}; lost commits cannot be told at the next start", error);
    return true;
}

std::string SqlitePrefStore::Impl::OpenConnection() {
    CloseDatabase();
    lastError = sqlite3_open_v2(dbPath.c_str(), &db,
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, VfsName());
    if (lastError != SQLITE_OK)
        return std::string("cannot be opened: ") + (db ? sqlite3_errmsg(db) : sqlite3_errstr(lastError));
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);  // until Configure()
    return {};
}

// A look that writes nothing: is the file a sound database of ours, and does the key open its values?
SqlitePrefStore::Impl::Verdict SqlitePrefStore::Impl::Inspect(const KeyFileRead& keyFile,
                                                              std::string& finding,
                                                              std::optional<CommitMark>& dbMark) {
    // An unanswered query is damage only when SQLite says the file is not a sound database.
    const auto unanswered = [&](const char* what) {
        finding = std::string(what) + ": " + Error();
        return IsDamage(lastError) ? Verdict::Damaged : Verdict::Unavailable;
    };
    const auto damaged = [&](std::string what) {
        finding = std::move(what);
        return Verdict::Damaged;
    };
    const auto unavailable = [&](std::string what) {
        finding = std::move(what);
        return Verdict::Unavailable;
    };
    std::string verdict;
    if (QueryRow("PRAGMA integrity_check", {}, [&](const SqliteRun& row) { verdict = row.ColumnText(0); }) !=
        SQLITE_ROW)
        return unanswered("cannot be read");
    if (verdict != "ok") {
        // A page the check could not read for another reason than damage ("unable to get the page. error
        // code=266", a failed read) proves nothing about the file.
        if (ReportsReadFailure(verdict)) return unavailable("cannot be read: " + OneLine(verdict));
        return damaged("fails its integrity check: " + OneLine(verdict));
    }
    bool anyTable = false;
    for (const auto& [table, probe] : kLayout) {
        const std::optional<bool> exists = TableExists(table);
        if (!exists) return unanswered("cannot be read");
        anyTable = anyTable || *exists;
        if (*exists && QueryRow(probe) != SQLITE_DONE) {
            // A missing column is a plain SQL error: the layout is not ours.
            if ((lastError & 0xff) == SQLITE_ERROR) return damaged("has an unexpected layout: " + Error());
            return unanswered("cannot be read");
        }
    }
    if (!anyTable) {
        if (existingOnly) return unavailable("holds no saved data");
        LogWarning("Preference store: {} is empty; a fresh store starts in it", dbPath);
    }
    const std::optional<bool> saved = HasSavedData();
    if (!saved) return unanswered("cannot be read");
    if (keyFile.state == KeyFileState::Ok) {
        const std::optional<bool> fits = KeyFits(*keyFile.key);
        if (!fits) return unanswered("cannot be read");
        if (*saved && !*fits)
            return damaged("holds saved values that its key file " + keyPath + " does not open");
        if (*fits && !ReadDatabaseMark(*keyFile.key, dbMark)) return unanswered("cannot be read");
        return Verdict::Sound;
    }
    if (!*saved) return Verdict::Sound;
    const std::string keyProblem = "holds saved values but its " + DescribeKeyFile(keyPath, keyFile);
    // A configured key file may be on a medium that is not there this time; an unreadable one may be a
    // passing permission problem. Only a key file of the wrong size, or none where it always lives, is proof.
    if (keyFile.state == KeyFileState::Unreadable || keyConfigured || existingOnly)
        return unavailable(keyProblem);
    return damaged(keyProblem);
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
            LogWarning("Preference store: {} keeps journal mode {} (WAL is not available here)", dbPath,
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
        writeMark.Prepare(db, "INSERT OR REPLACE INTO meta(name, nonce, sealed) VALUES(?1, ?2, ?3)") &&
        all.Prepare(db, "SELECT key FROM prefs ORDER BY key") &&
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
         {&select, &upsert, &quarantine, &exists, &deleteAll, &begin, &commit, &rollback, &writeMark, &all})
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
    return Unavailable("cannot write to " + dbPath + ": " + Error());
}

// Moves the database with its WAL and SHM files out of the way under one fresh suffix, and keeps the key
// file with it: a working key is copied, an unusable one is moved, so that a new one can take its place.
bool SqlitePrefStore::Impl::MoveDatabaseAside(const std::string& problem, KeyFileRead& keyFile) {
    CloseDatabase();
    record->Close();
    constexpr std::array<const char*, 5> kParts = {"", "-wal", "-shm", "-journal", kRecordSuffix};
    const std::string keyBeside = dataDir + "/" + kKeyFileName;
    std::vector<std::string> names = {keyBeside};
    for (const char* part : kParts) names.push_back(dbPath + part);
    const std::string suffix = FreeDamagedSuffix(names);
    const std::string aside = dbPath + suffix;
    const auto fail = [&](const std::string& what) {
        LogWarning("Preference store: {} {}; {}, so saved data is not available this run", dbPath, problem,
                   what);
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
    } else if (keyFile.state == KeyFileState::WrongSize && !keyConfigured) {
        if (std::rename(keyPath.c_str(), keyAside.c_str()) != 0)
            return fail("its key file could not be moved to " + keyAside);
        keyFile = {};  // gone from its place: a new key will be made
        keyNote = "key file moved to " + keyAside;
    }
    SyncParentFolder(dbPath);
    LogWarning("Preference store: {} {}; moved it aside to {} ({}) and started a fresh store", dbPath,
               problem, aside, keyNote);
    return true;
}

// Takes the key that was read, or makes a new one. A key file of the wrong size beside the database, which
// no saved value needs, is moved aside, never overwritten; a configured one is never touched.
bool SqlitePrefStore::Impl::SettleKey(const KeyFileRead& keyFile) {
    if (keyFile.state == KeyFileState::Ok) {
        key = *keyFile.key;
        return true;
    }
    if (keyFile.state == KeyFileState::Unreadable) return Unavailable(DescribeKeyFile(keyPath, keyFile));
    if (existingOnly) return Unavailable(DescribeKeyFile(keyPath, keyFile));
    if (keyFile.state == KeyFileState::WrongSize) {
        if (keyConfigured)
            return Unavailable(DescribeKeyFile(keyPath, keyFile) +
                               ", so it is not a key; it was left as it is");
        const std::string aside = keyPath + FreeDamagedSuffix(std::array{keyPath});
        if (std::rename(keyPath.c_str(), aside.c_str()) != 0)
            return Unavailable(DescribeKeyFile(keyPath, keyFile) + " and cannot be moved aside");
        LogWarning("Preference store: {}; no saved value needed it; moved it aside to {}",
                   DescribeKeyFile(keyPath, keyFile), aside);
    }
    key = SealKey::Generate();
    // The folder of a configured key is the user's: it is never created here.
    std::string error = keyConfigured ? std::string() : CreatePrivateDirectories(ParentFolder(keyPath));
    if (error.empty()) error = CreateFileExclusively(keyPath, key.Bytes(), 0600);
    if (!error.empty()) return Unavailable("cannot create key file: " + error);
    Log("Preference store: created a new key file {}", keyPath);
    return true;
}
