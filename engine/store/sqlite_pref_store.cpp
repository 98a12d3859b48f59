// Temporary stand-in until the preference store lands: keeps values in memory.
#include "engine/store/sqlite_pref_store.h"

#include "engine/store/memory_pref_store.h"

struct SqlitePrefStore::Impl {
    MemoryPrefStore memory;
    std::string db, keyFile;
};

SqlitePrefStore::SqlitePrefStore(std::unique_ptr<Impl> i) : impl(std::move(i)) {}
SqlitePrefStore::~SqlitePrefStore() = default;
std::unique_ptr<SqlitePrefStore> SqlitePrefStore::Open(const std::string& dataDir, std::optional<std::string> keyFile) {
    auto i = std::make_unique<Impl>();
    i->db = dataDir + "/" + kDatabaseName;
    i->keyFile = keyFile ? *keyFile : dataDir + "/" + kKeyFileName;
    return std::unique_ptr<SqlitePrefStore>(new SqlitePrefStore(std::move(i)));
}
bool SqlitePrefStore::IsOpen() const { return true; }
const std::string& SqlitePrefStore::DatabasePath() const { return impl->db; }
const std::string& SqlitePrefStore::KeyFilePath() const { return impl->keyFile; }
int SqlitePrefStore::GetInt(std::string_view key, int d) { return impl->memory.GetInt(key, d); }
void SqlitePrefStore::SetInt(std::string_view key, int v) { impl->memory.SetInt(key, v); }
bool SqlitePrefStore::GetBool(std::string_view key, bool d) { return impl->memory.GetBool(key, d); }
void SqlitePrefStore::SetBool(std::string_view key, bool v) { impl->memory.SetBool(key, v); }
bool SqlitePrefStore::HasKey(std::string_view key) { return impl->memory.HasKey(key); }
void SqlitePrefStore::DeleteAll() { impl->memory.DeleteAll(); }
