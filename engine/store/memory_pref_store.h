#pragma once
// A preference store that lives in memory only: the default store and the one tests use.
// Reading a key with the other type than it was written with gives the default, as the SQLite store does.
#include <map>
#include <string>
#include <variant>

#include "engine/store/pref_store.h"

class MemoryPrefStore final : public PrefStore {
  public:
    int GetInt(std::string_view key, int defaultValue) override;
    void SetInt(std::string_view key, int value) override;
    bool GetBool(std::string_view key, bool defaultValue) override;
    void SetBool(std::string_view key, bool value) override;
    bool HasKey(std::string_view key) override;
    void DeleteAll() override;

  private:
    using Value = std::variant<int, bool>;
    std::map<std::string, Value, std::less<>> values;
};
