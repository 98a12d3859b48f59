#pragma once
// Thin RAII over SQLite prepared statements. Every value reaches SQL through a bound parameter.
#include <sqlite3.h>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class SqliteStatement {
  public:
    SqliteStatement() = default;
    ~SqliteStatement() { Finalize(); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool Prepare(sqlite3* db, const char* sql) {
        Finalize();
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) == SQLITE_OK;
    }
    void Finalize() {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
    sqlite3_stmt* Get() const { return stmt; }

  private:
    sqlite3_stmt* stmt = nullptr;
};

/// One run of a prepared statement: binds, steps, and resets the statement when it goes out of scope,
/// so no statement is ever left half-way (which would hold a read transaction open).
class SqliteRun {
  public:
    explicit SqliteRun(const SqliteStatement& statement) : stmt(statement.Get()) {}
    ~SqliteRun() {
        if (!stmt) return;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    SqliteRun(const SqliteRun&) = delete;
    SqliteRun& operator=(const SqliteRun&) = delete;

    SqliteRun& Text(int index, std::string_view text) {
        // A null pointer would bind SQL NULL; an empty key is still a key.
        if (rc == SQLITE_OK)
            rc = sqlite3_bind_text64(stmt, index, text.data() ? text.data() : "", text.size(), SQLITE_STATIC,
                                     SQLITE_UTF8);
        return *this;
    }
    SqliteRun& Int(int index, int value) {
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(stmt, index, value);
        return *this;
    }
    SqliteRun& Blob(int index, std::span<const uint8_t> bytes) {
        if (rc == SQLITE_OK)
            rc = sqlite3_bind_blob64(stmt, index,
                                     bytes.data() ? bytes.data() : reinterpret_cast<const uint8_t*>(""),
                                     bytes.size(), SQLITE_STATIC);
        return *this;
    }
    /// SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return stmt == nullptr ? SQLITE_MISUSE : rc == SQLITE_OK ? sqlite3_step(stmt) : rc; }

    std::vector<uint8_t> ColumnBlob(int column) const {
        const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(stmt, column));
        return data ? std::vector<uint8_t>(data, data + sqlite3_column_bytes(stmt, column))
                    : std::vector<uint8_t>();
    }
    std::string_view ColumnText(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
                    : std::string_view();
    }
    sqlite3_stmt* Get() const { return stmt; }

  private:
    sqlite3_stmt* stmt;
    int rc = SQLITE_OK;
};
