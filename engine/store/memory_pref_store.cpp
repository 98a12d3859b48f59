/*
 * Keeps each value in a variant that remembers the type it was written with, and the getters ask
 * for exactly that type.
 */
#include "engine/store/memory_pref_store.h"

int MemoryPrefStore::GetInt(std::string_view key, int defaultValue) {
    // The map's transparent comparison looks up a string_view without building a string.
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

void MemoryPrefStore::SetInt(std::string_view key, int value) {
    // Replaces the type as well: after SetBool on the same key, GetInt returns its default.
    values.insert_or_assign(std::string(key), Value(std::in_place_type<int>, value));
}

bool MemoryPrefStore::GetBool(std::string_view key, bool defaultValue) {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const bool* value = std::get_if<bool>(&it->second);
    return value ? *value : defaultValue;
}

void MemoryPrefStore::SetBool(std::string_view key, bool value) {
    values.insert_or_assign(std::string(key), Value(std::in_place_type<bool>, value));
}

bool MemoryPrefStore::HasKey(std::string_view key) {
    return values.find(key) != values.end();
}

void MemoryPrefStore::DeleteAll() {
    values.clear();
}
