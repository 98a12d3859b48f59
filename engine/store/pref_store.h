#pragma once
// The game's saved preferences: 32-bit integers and booleans by string key, a default per read, erase all.
// The game reaches the store only through PrefStore::Current(); the app installs the SQLite store at
// start-up, tests install a MemoryPrefStore (or keep the default one).
#include <memory>
#include <string_view>

/// Whether what the game holds in memory is on disk.
enum class PrefStoreHealth {
    Ok,           ///< every change of the frames that have ended is committed
    Behind,       ///< the last commit failed; the unsaved changes are kept and go with the next one
    Unavailable,  ///< the store could not be opened this run: nothing is read from or written to disk
};

class PrefStore {
  public:
    virtual ~PrefStore() = default;

    /// The stored integer, or defaultValue when the key is absent or its value cannot be read.
    virtual int GetInt(std::string_view key, int defaultValue) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    /// The stored boolean, or defaultValue when the key is absent or its value cannot be read.
    virtual bool GetBool(std::string_view key, bool defaultValue) = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
    /// True when a value of either type is stored under the key.
    virtual bool HasKey(std::string_view key) = 0;
    /// Erases every key at once.
    virtual void DeleteAll() = 0;

    /// Commits the changes made since the last commit as one transaction. The frame loop calls it once at
    /// the end of every frame, so a change is on disk when the frame in which it was made has ended.
    virtual void Commit() {}
    virtual PrefStoreHealth Health() const { return PrefStoreHealth::Ok; }

    /// The installed store; an empty in-memory store until something is installed.
    static PrefStore& Current();
    /// Makes `store` the current one and hands back the previous one (null restores a fresh in-memory
    /// store). References taken from Current() before the call refer to the previous store.
    static std::unique_ptr<PrefStore> Install(std::unique_ptr<PrefStore> store);
};
