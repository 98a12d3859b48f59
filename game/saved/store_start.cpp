/*
 * Holds the choice the player faces when the preference store cannot be opened. It is read from
 * one flag and the installed store's health: playing without saving sets the flag, while a retry
 * that succeeds installs a store whose health is no longer unavailable.
 */
#include "game/saved/store_start.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/store/pref_store.h"
#include "game/saved/saved_keys.h"

namespace {
struct State {
    std::function<std::unique_ptr<PrefStore>()> reopen;
    bool playingUnsaved = false;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

namespace StoreStart {
void SetReopen(std::function<std::unique_ptr<PrefStore>()> reopen) {
    S().reopen = std::move(reopen);
}

bool IsChoosing() {
    return !S().playingUnsaved && PrefStore::Current().Health() == PrefStoreHealth::Unavailable;
}

bool Retry() {
    if (!S().reopen) return false;
    std::unique_ptr<PrefStore> store = S().reopen();
    // A null result and a store that is still unavailable both count as failure, and the installed
    // store stays in place.
    if (!store || store->Health() == PrefStoreHealth::Unavailable) {
        LogWarning("Preference store: still cannot be opened");
        return false;
    }
    PrefStore::Install(std::move(store));
    LogWarning("Preference store: opened on retry; saved progress is loaded");
    return true;
}

void PlayWithoutSaving() {
    S().playingUnsaved = true;
    LogWarning("Preference store: playing without saving; nothing of this run will be kept");
    MarkFirstRunSeen();
}

void MarkFirstRunSeen() {
    if (!S().playingUnsaved) return;
    // Kept in the unavailable store's memory only: nothing of this run reaches the disk.
    PrefStore& store = PrefStore::Current();
    store.SetBool(SavedKeys::kIntroOnce, true);
    store.SetBool(SavedKeys::kTutorialFinished, true);
}

bool IsPlayingUnsaved() {
    return S().playingUnsaved;
}

void Reset() {
    // This drops the reopen function too, so Retry fails until SetReopen is called again.
    S() = State{};
}
}  // namespace StoreStart
