#pragma once
// Helpers for preference-store tests and benchmarks: a private temporary folder, and direct SQL access to
// a store's database file for inspecting or damaging it behind the store's back.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

/// A fresh folder under the test process's scratch root (or under `parent`), removed with everything in
/// it when it goes.
class StoreTestDir {
  public:
    StoreTestDir();
    explicit StoreTestDir(const std::filesystem::path& parent);
    ~StoreTestDir();
    StoreTestDir(const StoreTestDir&) = delete;
    StoreTestDir& operator=(const StoreTestDir&) = delete;

    const std::string& Path() const { return path; }
    std::string File(std::string_view name) const { return path + "/" + std::string(name); }
    /// Names in the folder that start with `prefix`, sorted.
    std::vector<std::string> NamesStartingWith(std::string_view prefix) const;

  private:
    std::string path;
};

/// A plain SQLite connection to a database file; every failure is a test failure.
class StoreSql {
  public:
    explicit StoreSql(const std::string& dbPath);
    /// Makes an empty SQLite database file (of no particular layout).
    static void Create(const std::string& dbPath);
    ~StoreSql();
    StoreSql(const StoreSql&) = delete;
    StoreSql& operator=(const StoreSql&) = delete;

    void Exec(const std::string& sql);
    /// The first column of the first row as an integer (0 when there is no row).
    int64_t Int(const std::string& sql);
    std::string Text(const std::string& sql);
    std::vector<uint8_t> Blob(const std::string& sql);
    /// Runs `sql` with `blob` bound to ?1.
    void ExecWithBlob(const std::string& sql, const std::vector<uint8_t>& blob);

  private:
    sqlite3* db = nullptr;
};

std::vector<uint8_t> ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes);
/// Permission bits of a file, or -1 when it does not exist.
int FileMode(const std::string& path);
