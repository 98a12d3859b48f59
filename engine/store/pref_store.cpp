/*
 * Holds the one installed store in a function-local static, so it exists by first use even during
 * start-up of other globals.
 */
#include "engine/store/pref_store.h"

#include "engine/store/memory_pref_store.h"

namespace {
std::unique_ptr<PrefStore>& Slot() {
    static std::unique_ptr<PrefStore> current;
    return current;
}
}  // namespace

PrefStore& PrefStore::Current() {
    auto& current = Slot();
    if (!current) current = std::make_unique<MemoryPrefStore>();
    return *current;
}

std::unique_ptr<PrefStore> PrefStore::Install(std::unique_ptr<PrefStore> store) {
    // Null if nothing was installed or asked for before.
    auto previous = std::move(Slot());
    Slot() = store ? std::move(store) : std::make_unique<MemoryPrefStore>();
    return previous;
}
