#pragma once
// The game's process-wide state, listed once: every manager's static Instance and what a run keeps
// between scenes (the battle's outcome, its statistics, the stand-in values used without managers, the
// saved switches). The reset clears every entry, and ARCHITECTURE.md's table of globals is checked
// against the list, so neither can drift from it. Clearing lets many worlds be built and torn down in
// one process without a pointer to a destroyed manager surviving (a manager that never woke never runs
// the OnDestroy that clears it).
#include <span>

struct GameGlobal {
    const char* name;  ///< as the code names it: "GameDataManager::Instance"
    const char* home;  ///< the header that declares it
    const char* what;  ///< what it holds, in a few words
    void (*reset)();   ///< back to its start value
};

/// Every global of the game, in the order the reset clears them.
std::span<const GameGlobal> GameGlobals();

/// Sets every global of the list back to its start value: each static Instance to empty, the run-wide
/// battle state to its start values.
void ResetGameStatics();
