#pragma once
// A store that could not be opened at start (after its retries): the player chooses between trying
// again and playing without saving. Until then the "Load" scene shows the choice instead of starting
// the managers (store_trouble_screen.h); playing without saving keeps the notice on screen throughout
// and skips the first-run demonstration and tutorial, whose rewards could not be kept anyway.
#include <functional>
#include <memory>

class PrefStore;

namespace StoreStart {
/// How the app opens its store again on Retry; none (tests, a replay): Retry fails.
void SetReopen(std::function<std::unique_ptr<PrefStore>()> reopen);
/// True while the installed store is unavailable and the player has not chosen to play without saving.
bool IsChoosing();
/// Opens the store again; an open store is installed in place of the unavailable one. True when open.
bool Retry();
/// The player's choice: this run plays from memory, with the intro and tutorial counted as done.
void PlayWithoutSaving();
/// While playing without saving: counts the intro and tutorial as done in memory (again after a reset
/// has erased the memory, so the run never turns into a first run).
void MarkFirstRunSeen();
bool IsPlayingUnsaved();
void Reset();
}  // namespace StoreStart
