/*
 * Gives a test a temporary folder, a raw SQLite connection and whole-file helpers for building,
 * inspecting or altering a database from outside the code that owns it. Problems are mostly
 * reported through ADD_FAILURE, which marks the test failed but lets it run on, so the readers
 * still return a default such as 0 or an empty value. The three readers share QueryFirst, which
 * owns the statement's life from prepare to finalize. StoreSql opens only a file that exists, so
 * Create or some other writer has to run first.
 */
#include "tests/support/store_test_support.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/scratch.h"

StoreTestDir::StoreTestDir() : StoreTestDir(ScratchRoot()) {}

StoreTestDir::StoreTestDir(const std::filesystem::path& parent) {
    // mkdtemp overwrites the six X characters in place with a unique suffix, so the string must be
    // writable and holds the real folder name afterwards.
    std::string pattern = (parent / "ta-store-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot create a temporary folder from " << pattern;
    path = pattern;
}

StoreTestDir::~StoreTestDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::vector<std::string> StoreTestDir::NamesStartingWith(std::string_view prefix) const {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(path, ignored)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(prefix)) names.push_back(name);
    }
    // Directory iteration has no specified order; sorting lets tests compare the list directly.
    std::sort(names.begin(), names.end());
    return names;
}

StoreSql::StoreSql(const std::string& dbPath) {
    // Without SQLITE_OPEN_CREATE a mistyped path fails here instead of yielding a new, empty
    // database.
    if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        ADD_FAILURE() << "cannot open " << dbPath << ": " << sqlite3_errmsg(db);
    // Waits up to 5 seconds for a lock held by another connection before a statement fails as
    // busy.
    sqlite3_busy_timeout(db, 5000);
}

StoreSql::~StoreSql() {
    sqlite3_close_v2(db);
}

void StoreSql::Create(const std::string& dbPath) {
    sqlite3* created = nullptr;
    // Nothing is written after the open, so a new file stays at zero bytes, which SQLite accepts
    // as an empty database.
    if (sqlite3_open_v2(dbPath.c_str(), &created, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
        ADD_FAILURE() << "cannot create " << dbPath;
    sqlite3_close_v2(created);
}

void StoreSql::Exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
        ADD_FAILURE() << sql << ": " << (error ? error : "?");
    // SQLite allocated the message, so SQLite must free it; a null pointer is a no-op.
    sqlite3_free(error);
}

namespace {
// Steps once and calls `read` only if there is a row, so a caller's initial value stands when
// there is none. Column pointers die with the finalize below, so `read` must copy what it keeps.
template <typename Read>
void QueryFirst(sqlite3* db, const std::string& sql, Read read) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
        return;
    }
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        read(stmt);
    else if (rc != SQLITE_DONE)
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
}
}  // namespace

int64_t StoreSql::Int(const std::string& sql) {
    int64_t value = 0;
    QueryFirst(db, sql, [&](sqlite3_stmt* stmt) { value = sqlite3_column_int64(stmt, 0); });
    return value;
}

std::string StoreSql::Text(const std::string& sql) {
    std::string value;
    QueryFirst(db, sql, [&](sqlite3_stmt* stmt) {
        // An SQL NULL comes back as a null pointer, which a std::string must not be assigned from.
        if (const auto* text = sqlite3_column_text(stmt, 0)) value = reinterpret_cast<const char*>(text);
    });
    return value;
}

std::vector<uint8_t> StoreSql::Blob(const std::string& sql) {
    std::vector<uint8_t> value;
    QueryFirst(db, sql, [&](sqlite3_stmt* stmt) {
        const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(stmt, 0));
        // The pointer is null for both an SQL NULL and a zero-length blob, so either gives an
        // empty vector.
        if (data) value.assign(data, data + sqlite3_column_bytes(stmt, 0));
    });
    return value;
}

void StoreSql::ExecWithBlob(const std::string& sql, const std::vector<uint8_t>& blob) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
        return;
    }
    // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes.
    sqlite3_bind_blob(stmt, 1, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
    // Only SQLITE_DONE passes, so a statement that returns a row counts as a failure.
    if (sqlite3_step(stmt) != SQLITE_DONE) ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
}

// A file that cannot be opened reads as empty, with no test failure.
std::vector<uint8_t> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this one check covers it too.
    if (!out) ADD_FAILURE() << "cannot write " << path;
}

int FileMode(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return -1;
    // The mask drops the file-type bits but keeps setuid, setgid and sticky: a regular file's
    // 0100600 becomes 0600.
    return static_cast<int>(info.st_mode & 07777);
}
