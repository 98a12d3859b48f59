// Commit numbers of the SQLite preference store: each commit advances the number kept in the database's
// meta table, and the record beside the database (CommitRecord) is updated after it. At a start, a database
// behind its record has lost acknowledged commits: a damaged WAL that SQLite drops without a word, a WAL
// or database file from another install, an emptied file. That is logged and its files are copied aside
// before anything writes to them.
#include <array>
#include <cstring>

#include "engine/core/log.h"
#include "engine/store/sqlite_pref_store_impl.h"

namespace {
constexpr std::string_view kMarkName = "commit_mark";
constexpr size_t kMarkBytes = 16 + 8;

std::array<uint8_t, kMarkBytes> EncodeMark(const CommitMark& mark) {
    std::array<uint8_t, kMarkBytes> plain{};
    std::memcpy(plain.data(), mark.storeId.data(), mark.storeId.size());
    for (int i = 0; i < 8; ++i) plain[16 + i] = static_cast<uint8_t>(mark.sequence >> (8 * i));
    return plain;
}

CommitMark DecodeMark(const std::array<uint8_t, kMarkBytes>& plain) {
    CommitMark mark;
    std::memcpy(mark.storeId.data(), plain.data(), mark.storeId.size());
    for (int i = 0; i < 8; ++i) mark.sequence |= uint64_t{plain[16 + i]} << (8 * i);
    return mark;
}
}  // namespace

bool SqlitePrefStore::Impl::ReadDatabaseMark(const SealKey& withKey, std::optional<CommitMark>& out) {
    out.reset();
    const std::optional<bool> hasMeta = TableExists("meta");
    if (!hasMeta) return false;
    if (!*hasMeta) return true;
    bool damaged = false;
    const int rc =
        QueryRow("SELECT nonce, sealed FROM meta WHERE name = ?1", kMarkName, [&](const SqliteRun& row) {
            std::array<uint8_t, kMarkBytes> plain{};
            if (OpenPrefValue(withKey, PrefType::CommitMark, kMarkName, row.ColumnBlob(0), row.ColumnBlob(1),
                              plain))
                out = DecodeMark(plain);
            else
                damaged = true;
        });
    if (damaged)
        LogWarning("Preference store: the commit number in {} cannot be read; it starts again", dbPath);
    return rc == SQLITE_ROW || rc == SQLITE_DONE;
}

std::string SqlitePrefStore::Impl::WriteMarkRow(const CommitMark& next) {
    const SealedValue sealed = SealPrefValue(key, PrefType::CommitMark, kMarkName, EncodeMark(next));
    SqliteRun run(writeMark);
    if (run.Text(1, kMarkName).Blob(2, sealed.nonce).Blob(3, sealed.sealed).Step() != SQLITE_DONE)
        return Error();
    return {};
}

void SqlitePrefStore::Impl::CheckAgainstRecord(const std::optional<CommitMark>& dbMark,
                                               const std::optional<CommitMark>& recorded) {
    if (!recorded) return;
    std::string finding;
    const std::string count = std::to_string(recorded->sequence);
    if (!dbMark) {
        if (recorded->sequence == 0) return;
        finding = "holds no commit number, but its record counts " + count + " commits";
    } else if (dbMark->storeId != recorded->storeId) {
        finding = "belongs to another store than its commit record (a database or WAL file from elsewhere)";
    } else if (dbMark->sequence < recorded->sequence) {
        finding = "is at commit " + std::to_string(dbMark->sequence) + ", but its record says " + count +
                  ": the last " + std::to_string(recorded->sequence - dbMark->sequence) +
                  " commits were lost";
    } else {
        return;
    }
    KeepRollbackEvidence(finding);
}

// Copies, never moves: the database as it stands is all that is left, and the game goes on with it.
void SqlitePrefStore::Impl::KeepRollbackEvidence(const std::string& finding) {
    if (existingOnly) {
        LogWarning("Preference store: {} {}", dbPath, finding);
        return;
    }
    constexpr std::array<const char*, 3> kParts = {"", "-wal", kRecordSuffix};
    std::vector<std::string> names;
    for (const char* part : kParts) names.push_back(dbPath + part);
    const std::string aside = dbPath + FreeAsideSuffix("rolled-back", names);
    std::string kept;
    for (const char* part : kParts) {
        const std::string from = dbPath + part;
        if (!FileExists(from)) continue;
        const std::string error = CopyFilePrivately(from, aside + part);
        if (!kept.empty()) kept += ", ";
        kept += error.empty() ? "copied to " + aside + part : "not copied: " + error;
    }
    LogWarning(
        "Preference store: {} {}; its files are kept as they were found ({}); the game goes on with what is "
        "left",
        dbPath, finding, kept.empty() ? "nothing to copy" : kept);
}
