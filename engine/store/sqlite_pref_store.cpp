// Reading, writing and committing the SQLite preference store. Opening and recovery are in
// sqlite_pref_store_open.cpp.
#include "engine/store/sqlite_pref_store.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/data_dir.h"
#include "engine/store/sqlite_pref_store_impl.h"

namespace {
// One row as it came from disk, before any check. ReadRow() fills it, and Decode() judges it
// against the key, so nothing here may be used as a value until Decode() reports Damage::None.
struct StoredRow {
    bool found = false;
    bool wellFormed = false;  ///< an integer type and two blobs
    sqlite3_int64 type = 0;
    std::vector<uint8_t> nonce;
    std::vector<uint8_t> sealed;
};

// What can be wrong with the row itself. A sound value saved as the other type is not in this
// list: Decode() gives None for it, and Get() compares the types.
enum class Damage { None, UnknownType, WrongLength, FailedAuthentication, ImpossibleValue };

// The texts complete a sentence that names the key, and they also serve as the reason stored in
// quarantine.
const char* Describe(Damage damage) {
    switch (damage) {
        case Damage::None:
            return "is sound";
        case Damage::UnknownType:
            return "has an unknown type";
        case Damage::WrongLength:
            return "has the wrong length";
        case Damage::FailedAuthentication:
            return "failed authentication";
        case Damage::ImpossibleValue:
            return "holds an impossible value";
    }
    return "is damaged";
}

const char* TypeName(PrefType type) {
    return type == PrefType::Bool ? "boolean" : "integer";
}

// Only meaningful for Int and Bool; Decode() turns every other type away before it asks.
constexpr size_t PlainSize(PrefType type) {
    return type == PrefType::Int ? 4 : 1;
}

// The low byte goes first whatever the machine's own byte order, so a saved value reads the same
// everywhere: 258 becomes 02 01 00 00, and -2 becomes fe ff ff ff.
std::array<uint8_t, 4> EncodeInt(int value) {
    const auto bits = static_cast<uint32_t>(value);
    return {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits >> 16),
            static_cast<uint8_t>(bits >> 24)};
}

// Inverse of EncodeInt(). The bytes are widened to unsigned 32 bits before shifting, so a top byte
// of 0x80 or more does not shift into the sign of an int; fe ff ff ff gives 0xfffffffe, which
// converts back to -2.
int DecodeInt(std::span<const uint8_t, 4> bytes) {
    const uint32_t bits =
        uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
    return static_cast<int>(bits);
}

// The value counts only while damage is None, and the type only once the row's type number was
// recognised; until then it is just the default Int.
struct Decoded {
    Damage damage = Damage::None;
    PrefType type = PrefType::Int;
    int value = 0;  ///< the integer, or 0/1 for a boolean
};

// The checks run from the outside in: column types, type number, sizes, authentication, and last
// the range of the opened value. Each step relies on the ones before it, and the first failure
// decides what is reported.
Decoded Decode(const SealKey& key, std::string_view name, const StoredRow& row) {
    Decoded out;
    if (!row.wellFormed) {
        out.damage = Damage::WrongLength;
        return out;
    }
    // Compared as the full 64-bit number before the cast to the one-byte enum; cast first, a
    // stored 257 would turn into 1 and pass as Int. The CommitMark and KeyCheck types are refused
    // here too, since they never label a preference.
    if (row.type != static_cast<int>(PrefType::Int) && row.type != static_cast<int>(PrefType::Bool)) {
        out.damage = Damage::UnknownType;
        return out;
    }
    out.type = static_cast<PrefType>(row.type);
    const size_t plainSize = PlainSize(out.type);
    // An integer needs 4 + 16 = 20 sealed bytes, a boolean 1 + 16 = 17. Checking here lets the log
    // tell a cut-off value from one that fails authentication.
    if (row.nonce.size() != kSealNonceBytes || row.sealed.size() != plainSize + kSealTagBytes) {
        out.damage = Damage::WrongLength;
        return out;
    }
    // Room for the larger type; a boolean uses only the first byte, and OpenPrefValue() gets a
    // span cut to the exact plain size.
    std::array<uint8_t, 4> plain{};
    if (!OpenPrefValue(key, out.type, name, row.nonce, row.sealed, std::span(plain.data(), plainSize))) {
        out.damage = Damage::FailedAuthentication;
    } else if (out.type == PrefType::Int) {
        out.value = DecodeInt(plain);
    } else if (plain[0] <= 1) {
        out.value = plain[0];
    } else {
        // The boolean opened correctly but its byte is neither 0 nor 1, the only two SetBool()
        // writes.
        out.damage = Damage::ImpossibleValue;
    }
    return out;
}

// False (with `error`) when the database did not answer; an absent key is not an error.
bool ReadRow(sqlite3* db, const SqliteStatement& select, std::string_view name, StoredRow& row,
             std::string& error) {
    SqliteRun run(select);
    const int rc = run.Text(1, name).Step();
    // No such key: the call succeeded, and row.found stays false to say so.
    if (rc == SQLITE_DONE) return true;
    if (rc != SQLITE_ROW) {
        error = sqlite3_errmsg(db);
        return false;
    }
    sqlite3_stmt* stmt = run.Get();
    row.found = true;
    // The types must be asked for before the values are fetched, because SQLite may convert a
    // column when it is read as another type, and its reported type is undefined after that.
    row.wellFormed = sqlite3_column_type(stmt, 0) == SQLITE_INTEGER &&
                     sqlite3_column_type(stmt, 1) == SQLITE_BLOB &&
                     sqlite3_column_type(stmt, 2) == SQLITE_BLOB;
    row.type = sqlite3_column_int64(stmt, 0);
    row.nonce = run.ColumnBlob(1);
    row.sealed = run.ColumnBlob(2);
    return true;
}

// AlreadyThere counts as success: it lets WriteBatch() replace the row without logging the same
// damage again.
enum class Kept { NewCopy, AlreadyThere, Failed };

// Copies the key's row into quarantine, unless that very row is already there.
Kept Quarantine(sqlite3* db, const SqliteStatement& quarantine, std::string_view name, const char* reason) {
    SqliteRun run(quarantine);
    if (run.Text(1, name).Text(2, reason).Step() != SQLITE_DONE) return Kept::Failed;
    // The statement can finish without adding a row, so the change count, not the result code,
    // tells a new copy from one already held.
    return sqlite3_changes(db) > 0 ? Kept::NewCopy : Kept::AlreadyThere;
}

// Call it straight after Quarantine(): for Failed it reads the connection's latest error message,
// which a further SQLite call may overwrite.
std::string KeptNote(sqlite3* db, Kept kept) {
    return kept == Kept::Failed ? std::string("could not keep a copy in quarantine: ") + sqlite3_errmsg(db)
                                : std::string("a copy is kept in quarantine");
}
}  // namespace

// Looks in the order that makes unsaved changes visible: pending writes, then a pending erase,
// then the disk. Absent, damaged, wrongly typed and unreadable all come back as nothing, which
// GetInt() and GetBool() turn into the caller's default.
std::optional<int> SqlitePrefStore::Impl::Get(std::string_view name, PrefType wanted) {
    if (auto it = writes.find(name); it != writes.end()) {
        if (it->second.type != wanted) return std::nullopt;
        return wanted == PrefType::Int ? DecodeInt(std::span<const uint8_t, 4>(it->second.plain))
                                       : int{it->second.plain[0]};
    }
    // With an erase pending, the rows still on disk already count as gone.
    if (eraseAll || !db) return std::nullopt;
    StoredRow row;
    std::string error;
    if (!ReadRow(db, select, name, row, error)) {
        // The default would be shown, and saved later, over the real value: stop using the disk instead.
        Unavailable("cannot read key \"" + std::string(name) + "\": " + error);
        return std::nullopt;
    }
    if (!row.found) return std::nullopt;
    const Decoded decoded = Decode(key, name, row);
    // Both conditions matter: a sound boolean must not be handed out as an integer.
    if (decoded.damage == Damage::None && decoded.type == wanted) return decoded.value;

    std::string finding = Describe(decoded.damage);
    if (decoded.damage == Damage::None)
        finding = std::string("has the wrong type: it was saved as a ") + TypeName(decoded.type) +
                  ", not as a " + TypeName(wanted);
    // Quarantine is a write of its own; a store opened read-only for inspection makes none.
    if (existingOnly) {
        LogWarning("Preference store: the value of key \"{}\" {}", name, finding);
        return std::nullopt;
    }
    const Kept kept = Quarantine(db, quarantine, name,
                                 decoded.damage == Damage::None ? "wrong type" : Describe(decoded.damage));
    LogWarning("Preference store: the value of key \"{}\" {}; using the default ({})", name, finding,
               KeptNote(db, kept));
    return std::nullopt;
}

// Touches memory only; the disk is reached in CommitNow(). The plain bytes must fit the 4-byte
// buffer in Pending, as those from SetInt() (4) and SetBool() (1) do.
void SqlitePrefStore::Impl::Set(std::string_view name, PrefType type, std::span<const uint8_t> plain) {
    // A later write to the same key takes over the entry, type included, so three saves of one key
    // in a frame cost one row.
    Pending& pending = writes[std::string(name)];
    pending.type = type;
    pending.size = plain.size();
    std::memcpy(pending.plain.data(), plain.data(), plain.size());
    changedSinceAttempt = true;
    // Said once per store, not at each write.
    if (!db && !loggedUnsaved) {
        loggedUnsaved = true;
        LogWarning(
            "Preference store: not available; changes made this run are kept in memory only and not saved");
    }
}

std::string SqlitePrefStore::Impl::PendingNames() const {
    std::string names = eraseAll ? "the erasing of every key" : "";
    for (const auto& [name, pending] : writes) {
        if (!names.empty()) names += ", ";
        names += "\"" + name + "\"";
    }
    return names;
}

// One transaction: the erase, every pending write and the next commit number.
std::string SqlitePrefStore::Impl::WriteBatch(CommitMark& next) {
    // No transaction has begun if this fails, so there is nothing to roll back.
    if (SqliteRun(begin).Step() != SQLITE_DONE) return Error();
    std::string error;
    // The erase goes first: DeleteAll() emptied the map, so every write still in it is newer than
    // the erase and must survive it.
    if (eraseAll && SqliteRun(deleteAll).Step() != SQLITE_DONE) error = Error();
    for (auto it = writes.begin(); error.empty() && it != writes.end(); ++it) {
        const std::string& name = it->first;
        StoredRow old;
        if (!ReadRow(db, select, name, old, error)) {
            error = "cannot read the stored value of \"" + name + "\" first: " + error;
            break;
        }
        // An absent row has nothing to preserve and counts as None. The copy made below belongs to
        // this transaction, so a rollback undoes it together with the replacement.
        if (const Damage damage = old.found ? Decode(key, name, old).damage : Damage::None;
            damage != Damage::None) {
            // A damaged value is never replaced without a trace.
            const Kept kept = Quarantine(db, quarantine, name, Describe(damage));
            if (kept == Kept::Failed) {
                error = KeptNote(db, kept) + "; the damaged value of \"" + name + "\" stays as it is";
                break;
            }
            if (kept == Kept::NewCopy)
                LogWarning("Preference store: the stored value of key \"{}\" {}; it is replaced now ({})",
                           name, Describe(damage), KeptNote(db, kept));
        }
        // Sealed anew on each attempt, so a retry after a failed commit uses a new nonce.
        const SealedValue value =
            SealPrefValue(key, it->second.type, name, std::span(it->second.plain.data(), it->second.size));
        SqliteRun run(upsert);
        if (run.Text(1, name)
                .Int(2, static_cast<int>(it->second.type))
                .Blob(3, value.nonce)
                .Blob(4, value.sealed)
                .Step() != SQLITE_DONE)
            error = Error();
    }
    // Works on a copy: with the last commit at 41 this writes 42, and mark stays 41 until
    // CommitNow() knows the transaction succeeded, so a failed attempt uses up no number.
    next = mark;
    ++next.sequence;
    if (error.empty()) error = WriteMarkRow(next);
    if (error.empty() && SqliteRun(commit).Step() != SQLITE_DONE) error = Error();
    // The error text was copied before this call, which may replace the connection's message.
    if (!error.empty()) SqliteRun(rollback).Step();
    return error;
}

// Tries the whole pending state once. On failure the erase flag and the writes stay untouched, so
// reads go on seeing them and the next attempt carries them all.
bool SqlitePrefStore::Impl::CommitNow() {
    // Cleared before the attempt, so that after a failure Commit() stays quiet until another Set()
    // or DeleteAll() instead of retrying every frame.
    changedSinceAttempt = false;
    if (!db || (!eraseAll && writes.empty())) return db != nullptr;
    CommitMark next;
    if (const std::string error = WriteBatch(next); !error.empty()) {
        LogWarning("Preference store: cannot save {}: {}; kept in memory and saved with the next change",
                   PendingNames(), error);
        behind = true;
        return false;
    }
    // Only now is the batch on disk and the memory copy dispensable.
    eraseAll = false;
    writes.clear();
    mark = next;
    if (behind) LogWarning("Preference store: saved again; everything kept in memory is on disk");
    behind = false;
    // The record must follow the database. If this write fails, the database is at 42 and the
    // record at 41, which CheckAgainstRecord() accepts; the other way round, the next start would
    // report a lost commit.
    if (const std::string error = record->Write(mark, /*sync=*/false); !error.empty())
        LogWarning("Preference store: commit {} is saved, but its record could not be updated: {}",
                   mark.sequence, error);
    return true;
}

SqlitePrefStore::SqlitePrefStore(std::unique_ptr<Impl> impl_) : impl(std::move(impl_)) {}

SqlitePrefStore::~SqlitePrefStore() {
    // Asks for pending changes rather than changedSinceAttempt, so changes left by a failed commit
    // get one last try.
    if (impl->db && (impl->eraseAll || !impl->writes.empty())) impl->CommitNow();
}

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::Open(const std::string& dataDir,
                                                       std::optional<std::string> keyFile) {
    SqliteStoreOptions options;
    options.keyFile = std::move(keyFile);
    return Open(dataDir, std::move(options));
}

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::Open(const std::string& dataDir,
                                                       SqliteStoreOptions options) {
    auto impl = std::make_unique<Impl>();
    impl->dataDir = dataDir;
    impl->dbPath = dataDir + "/" + kDatabaseName;
    // An empty key file name counts as not configured and leads to the default place.
    impl->keyConfigured = options.keyFile && !options.keyFile->empty();
    impl->keyPath = impl->keyConfigured ? *options.keyFile : dataDir + "/" + kKeyFileName;
    impl->existingOnly = options.existingOnly;
    if (options.vfs) impl->vfsName = options.vfs;
    // A null name makes SQLite return its default file layer.
    impl->vfs = sqlite3_vfs_find(impl->VfsName());
    if (!impl->vfs) {
        impl->Unavailable(std::string("no SQLite file layer named ") +
                          (options.vfs ? options.vfs : "default"));
    } else if (EnsureSodium()) {
        // Inspection must not create anything, so the data folder is not prepared for it.
        if (options.existingOnly) {
            impl->Start();
        } else if (std::string error = CreatePrivateDirectories(dataDir); !error.empty()) {
            impl->Unavailable("data folder " + dataDir + " unusable: " + error);
        } else {
            impl->Start();
        }
    } else {
        impl->Unavailable("the encryption library cannot be used");
    }
    // The constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<SqlitePrefStore>(new SqlitePrefStore(std::move(impl)));
}

// Opens once even when attempts is 1 or less. The defaults, 5 attempts 250 ms apart, pause four
// times, so a store that stays shut holds the caller for about a second plus the attempts
// themselves. The last store is returned whether it opened or not.
std::unique_ptr<SqlitePrefStore> SqlitePrefStore::OpenRetrying(const std::string& dataDir,
                                                               const SqliteStoreOptions& options,
                                                               int attempts, int pauseMs) {
    std::unique_ptr<SqlitePrefStore> store = Open(dataDir, options);
    for (int attempt = 2; attempt <= attempts && !store->IsOpen(); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        LogWarning("Preference store: trying again ({} of {})", attempt, attempts);
        store.reset();  // the failed attempt lets go of its files first
        store = Open(dataDir, options);
    }
    return store;
}

bool SqlitePrefStore::IsOpen() const {
    return impl->db != nullptr;
}
const std::string& SqlitePrefStore::Problem() const {
    return impl->problem;
}
const std::string& SqlitePrefStore::DatabasePath() const {
    return impl->dbPath;
}
const std::string& SqlitePrefStore::KeyFilePath() const {
    return impl->keyPath;
}

int SqlitePrefStore::GetInt(std::string_view key, int defaultValue) {
    return impl->Get(key, PrefType::Int).value_or(defaultValue);
}

void SqlitePrefStore::SetInt(std::string_view key, int value) {
    impl->Set(key, PrefType::Int, EncodeInt(value));
}

bool SqlitePrefStore::GetBool(std::string_view key, bool defaultValue) {
    const std::optional<int> value = impl->Get(key, PrefType::Bool);
    return value ? *value != 0 : defaultValue;
}

void SqlitePrefStore::SetBool(std::string_view key, bool value) {
    const std::array<uint8_t, 1> plain = {static_cast<uint8_t>(value ? 1 : 0)};
    impl->Set(key, PrefType::Bool, plain);
}

// The stored value is not opened, so true does not promise that GetInt() or GetBool() can read it.
bool SqlitePrefStore::HasKey(std::string_view key) {
    if (impl->writes.contains(key)) return true;
    if (impl->eraseAll || !impl->db) return false;
    int rc = SQLITE_OK;
    {
        // The inner block ends this run of the statement before Unavailable() can be called below.
        SqliteRun run(impl->exists);
        rc = run.Text(1, key).Step();
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        impl->Unavailable("cannot look up key \"" + std::string(key) + "\": " + impl->Error());
    return rc == SQLITE_ROW;
}

// Committed as one statement of the next transaction: either every key goes or none does.
void SqlitePrefStore::DeleteAll() {
    // Writes made before the erase are dropped; those made after it enter the empty map and are
    // saved in the same transaction.
    impl->writes.clear();
    impl->eraseAll = true;
    impl->changedSinceAttempt = true;
}

void SqlitePrefStore::Commit() {
    if (impl->changedSinceAttempt) impl->CommitNow();
}

// A missing database outranks a failed commit.
PrefStoreHealth SqlitePrefStore::Health() const {
    if (!impl->db) return PrefStoreHealth::Unavailable;
    return impl->behind ? PrefStoreHealth::Behind : PrefStoreHealth::Ok;
}

// Collects the names first and reads the values afterwards through Get(), so pending writes win
// over the disk and damaged rows are logged and quarantined as in any other read.
std::vector<SqlitePrefStore::StoredValue> SqlitePrefStore::AllValues() {
    std::vector<std::string> names;
    if (impl->db && !impl->eraseAll) {
        SqliteRun run(impl->all);
        while (run.Step() == SQLITE_ROW) names.emplace_back(run.ColumnText(0));
    }
    for (const auto& [name, pending] : impl->writes) names.push_back(name);
    std::sort(names.begin(), names.end());
    // A key both saved and pending was collected twice; unique() drops only neighbours, hence the
    // sort before it.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::vector<StoredValue> values;
    for (const std::string& name : names) {
        StoredValue value{name};
        // Stays Int when the row's type number is unknown; Get() then finds the damage and the
        // entry is marked unreadable.
        PrefType type = PrefType::Int;
        if (auto it = impl->writes.find(name); it != impl->writes.end()) {
            type = it->second.type;
        } else {
            StoredRow row;
            std::string error;
            if (ReadRow(impl->db, impl->select, name, row, error) && row.found)
                type = row.type == static_cast<int>(PrefType::Bool) ? PrefType::Bool : PrefType::Int;
        }
        // Asking for the type the row claims keeps a sound value from being reported as wrongly
        // typed. An unreadable one is listed with value 0.
        const std::optional<int> read = impl->Get(name, type);
        value.isBool = type == PrefType::Bool;
        value.readable = read.has_value();
        value.value = read.value_or(0);
        values.push_back(std::move(value));
    }
    return values;
}
